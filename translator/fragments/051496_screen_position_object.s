; object at screen position 160,160 with its own scale, action 30 variant 8;
; bit 7 of the mode flags held until its animation holds or the overlay ends
        org     $051496
        move.w  #160, 36(a4)            ; 051496
        move.w  #160, 38(a4)            ; 05149C
        ori.b   #$10, 59(a4)            ; 0514A2
        move.w  #$FFFF, 46(a4)          ; 0514A8
        move.w  #30, 112(a4)            ; 0514AE
        move.w  #8, 114(a4)             ; 0514B4
        ori.b   #$80, $2785(a5)         ; 0514BA
        move.l  #$000514D6, (a4)        ; 0514C0
        movem.l d0-d1/a0, -(a7)         ; 0514C6
        move.w  #$004C, d0              ; 0514CA
        jsr     $6A7E.w                 ; 0514CE
        movem.l (a7)+, d0-d1/a0         ; 0514D2
        tst.b   124(a4)                 ; 0514D6
        bpl.s   $0514EA                 ; 0514DA
        st      $3180(a5)               ; 0514DC overlay ended
        andi.b  #$7F, $2785(a5)         ; 0514E0
        jmp     $2C2C.w                 ; 0514E6
        tst.b   $3180(a5)               ; 0514EA
        bpl.s   $0514F4                 ; 0514EE
        jmp     $2C2C.w                 ; 0514F0
        jsr     $4D50.w                 ; 0514F4
        jmp     $5152.w                 ; 0514F8
