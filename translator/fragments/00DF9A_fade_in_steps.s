; fade-in: the counter +194 rises by 5 (6 in the short timing) into the fade level, the palettes
; of $00DFF4 through the fader; above $3F the parent's byte +210 is set and the task ends
        org     $00DF96
        move.l  #$0000DFA0, (a4)        ; 00DF96
        clr.w   194(a4)                 ; 00DF9C
        addq.w  #5, 194(a4)             ; 00DFA0
        tst.b   $621B(a5)               ; 00DFA4
        beq.s   $00DFAE                 ; 00DFA8
        addq.w  #1, 194(a4)             ; 00DFAA
        move.w  194(a4), $5928(a5)      ; 00DFAE
        lea     $00DFF4(pc), a0         ; 00DFB4
        jsr     $43B0.w                 ; 00DFB8
        cmpi.w  #$3F, 194(a4)           ; 00DFBC
        bls.w   $00BEFA                 ; 00DFC2
        movea.l 132(a4), a0             ; 00DFC6
        st      210(a0)                 ; 00DFCA
        jmp     $2C2C.w                 ; 00DFCE
