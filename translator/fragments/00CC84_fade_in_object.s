; fade-in object: palettes built at level 0, a wait of 10 frames (8 with the
; short timings), then one fade level per frame up to 32 (38), where auxiliary
; task 1 starts with the handler $00CD0C
        org     $00CC84
        clr.w   $5928(a5)               ; 00CC84
        lea     $00CD06(pc), a0         ; 00CC88
        jsr     $4478.w                 ; 00CC8C returns to 00CC90
        move.w  #10, 210(a4)            ; 00CC90
        move.l  #$0000CCA8, (a4)        ; 00CC96
        tst.b   $621B(a5)               ; 00CC9C
        beq.s   $00CCA8                 ; 00CCA0
        move.w  #8, 210(a4)             ; 00CCA2
        subq.w  #1, 210(a4)             ; 00CCA8
        bpl.s   $00CD02                 ; 00CCAC
        move.l  #$0000CCBE, (a4)        ; 00CCAE
        clr.w   210(a4)                 ; 00CCB4
        move.w  #64, 212(a4)            ; 00CCB8
        move.w  #$0020, d0              ; 00CCBE
        tst.b   $621B(a5)               ; 00CCC2
        beq.s   $00CCCC                 ; 00CCC6
        move.w  #$0026, d0              ; 00CCC8
        cmp.w   210(a4), d0             ; 00CCCC
        bne.s   $00CCE2                 ; 00CCD0
        moveq   #1, d0                  ; 00CCD2
        lea     $00CD0C(pc), a0         ; 00CCD4
        bsr.w   $006B08                 ; 00CCD8 returns to 00CCDC
        move.l  #$0000CCE2, (a4)        ; 00CCDC
        move.w  210(a4), $5928(a5)      ; 00CCE2
        lea     $00CD06(pc), a0         ; 00CCE8
        jsr     $4478.w                 ; 00CCEC returns to 00CCF0
; after each fade build: next level; the count at +212 ends it with the done
; mark
        addq.w  #1, 210(a4)             ; 00CCF0
        subq.w  #1, 212(a4)             ; 00CCF4
        bmi.s   $00CCFC                 ; 00CCF8
        rts                             ; 00CCFA
        move.b  #1, 144(a4)             ; 00CCFC
        jmp     $6E4C.w                 ; 00CD02
