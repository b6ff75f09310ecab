; Task start: counts itself, then (handler $01E6C4) the list mode by the
; side bit 0 and bits 2/3 of A5+$670F, and the list runner.
        org     $01E6BA
        addq.b  #1, $327F(a5)           ; 01E6BA
        move.l  #$0001E6C4, (a4)        ; 01E6BE
        moveq   #-1, d5                 ; 01E6C4
        btst    #0, $27EE(a5)           ; 01E6C6
        beq.s   $01E6DA                 ; 01E6CC
        btst    #2, $670F(a5)           ; 01E6CE
        bne.s   $01E6E4                 ; 01E6D4
        moveq   #0, d5                  ; 01E6D6
        bra.s   $01E6E4                 ; 01E6D8
        btst    #3, $670F(a5)           ; 01E6DA
        bne.s   $01E6E4                 ; 01E6E0
        moveq   #0, d5                  ; 01E6E2
        bsr.w   $01E9FC                 ; 01E6E4 list runner
