; move-choice chain on the Z flag of the preceding command test
        org     $01A034
        beq.w   $01A050                 ; 01A034
        move.b  131(a3), d0             ; 01A038
        andi.b  #$50, d0                ; 01A03C
        beq.w   $01A050                 ; 01A040
        move.l  #$0004C3E6, 408(a4)     ; 01A044
        bra.w   $017AA0                 ; 01A04C
        ori.b   #$20, 5(a6)             ; 01A050
        btst    #4, 5(a6)               ; 01A056
        beq.w   $01A080                 ; 01A05C
        move.l  #$0004BE60, 408(a4)     ; 01A060
        move.b  123(a3), d0             ; 01A068
        andi.b  #$50, d0                ; 01A06C
        bne.w   $017AA0                 ; 01A070
        move.l  #$0004BF9A, 408(a4)     ; 01A074
        bra.w   $017AA0                 ; 01A07C
        ori.b   #$08, 6(a6)             ; 01A080
        btst    #2, 6(a6)               ; 01A086
        beq.w   $01A0A8                 ; 01A08C
        move.b  129(a3), d0             ; 01A090
        andi.b  #$50, d0                ; 01A094
        beq.w   $01A0A8                 ; 01A098
        move.l  #$0004C224, 408(a4)     ; 01A09C
        bra.w   $017AA0                 ; 01A0A4
        ori.b   #$08, 5(a6)             ; 01A0A8
        btst    #2, 5(a6)               ; 01A0AE
        beq.w   $01A0D0                 ; 01A0B4
        move.b  121(a3), d0             ; 01A0B8
        andi.b  #$50, d0                ; 01A0BC
        beq.w   $01A0D0                 ; 01A0C0
        move.l  #$0004BC9A, 408(a4)     ; 01A0C4
        bra.w   $017AA0                 ; 01A0CC
        ori.b   #$02, 6(a6)             ; 01A0D0
        btst    #0, 6(a6)               ; 01A0D6
        beq.w   $01A0EC                 ; 01A0DC
        move.l  #$0004C0CE, 408(a4)     ; 01A0E0
        bra.w   $017AA0                 ; 01A0E8
        bra.w   $017A9C                 ; 01A0EC
