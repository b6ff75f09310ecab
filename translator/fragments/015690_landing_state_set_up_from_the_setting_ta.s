; landing state: set-up from the setting table, script actions, state code test
        org     $015690
        jsr     $2F34.l                 ; 015690
        bne.w   $014AB8                 ; 015696
        bsr.w   $017316                 ; 01569A
        nop                             ; 01569E
        ori.b   #$10, 226(a4)           ; 0156A0
        movea.l 194(a4), a0             ; 0156A6
        move.w  8(a0), 114(a4)          ; 0156AA
        jsr     $4D50.l                 ; 0156B0
        move.l  #$000156BC, (a4)        ; 0156B6
        tst.b   124(a4)                 ; 0156BC
        bpl.w   $014AB8                 ; 0156C0
        andi.b  #$9F, 226(a4)           ; 0156C4
        jsr     $000147D6.l             ; 0156CA
        beq.s   $0156D8                 ; 0156D0
        jmp     $000145F6.l             ; 0156D2
        movea.l 194(a4), a0             ; 0156D8
        move.w  10(a0), 114(a4)         ; 0156DC
        jsr     $4D50.l                 ; 0156E2
        jmp     $000145E4.l             ; 0156E8
