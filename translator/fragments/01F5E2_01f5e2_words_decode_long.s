; from $01F5E2 the words decode as a long move and an OR; then the tally's set-up copy at $01F612
        org     $01F5E0
        filler  2                      ; 01F5E0 the code starts at 01F5E2
        move.l  #$66280C2D, d4         ; 01F5E2
        .word   $0005,$2842            ; 01F5E8 ori.b #$42,d5 (immediate word: the displacement $2842 of a compare)
        bne.s   $01F612                ; 01F5EC
        filler  36                     ; 01F5EE
        clr.w   $15A(a0)               ; 01F612
        clr.w   $15A(a2)               ; 01F616
        move.w  d0, $13C(a0)           ; 01F61A
        btst    #2, $283C(a5)          ; 01F61E
        bne.s   $01F640                ; 01F624
        cmpi.b  #5, $2842(a5)          ; 01F626
        beq.s   $01F640                ; 01F62C
        tst.b   $2836(a5)              ; 01F62E
        beq.s   $01F640                ; 01F632
        andi.b  #$7F, $2839(a5)        ; 01F634
        ori.b   #4, $2839(a5)          ; 01F63A
        bsr.w   $01F648                ; 01F640
