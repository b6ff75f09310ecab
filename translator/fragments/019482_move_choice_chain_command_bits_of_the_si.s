; move-choice chain: command bits of the side input and button bytes choose the move routine
        org     $019480
        filler  2                       ; 019480
        ori.b   #$02, 6(a6)             ; 019482
        btst    #0, 6(a6)               ; 019488
        beq.w   $0194AA                 ; 01948E
        move.b  127(a3), d0             ; 019492
        andi.b  #$A0, d0                ; 019496
        beq.w   $0194AA                 ; 01949A
        move.l  #$000417FC, 408(a4)     ; 01949E
        bra.w   $017AA0                 ; 0194A6
        ori.b   #$20, 6(a6)             ; 0194AA
        btst    #4, 6(a6)               ; 0194B0
        beq.w   $0194D2                 ; 0194B6
        move.b  131(a3), d0             ; 0194BA
        andi.b  #$A0, d0                ; 0194BE
        beq.w   $0194D2                 ; 0194C2
        move.l  #$00041B36, 408(a4)     ; 0194C6
        bra.w   $017AA0                 ; 0194CE
        ori.b   #$80, 5(a6)             ; 0194D2
        btst    #6, 5(a6)               ; 0194D8
        beq.w   $019502                 ; 0194DE
        move.l  #$00041970, 408(a4)     ; 0194E2
        move.b  125(a3), d0             ; 0194EA
        andi.b  #$50, d0                ; 0194EE
        bne.w   $017AA0                 ; 0194F2
        move.l  #$00041602, 408(a4)     ; 0194F6
        bra.w   $017AA0                 ; 0194FE
        ori.b   #$08, 5(a6)             ; 019502
        btst    #2, 5(a6)               ; 019508
        beq.w   $01952A                 ; 01950E
        move.b  121(a3), d0             ; 019512
        andi.b  #$A0, d0                ; 019516
        beq.w   $01952A                 ; 01951A
        move.l  #$000412D6, 408(a4)     ; 01951E
        bra.w   $017AA0                 ; 019526
        bra.w   $017A9C                 ; 01952A
