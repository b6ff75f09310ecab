; fall gated by frame flag bit 7, then the landing wait
        org     $01B3FC
        filler  2                       ; 01B3FC
        move.l  #$0001B404, (a4)        ; 01B3FE
        bclr    #7, 125(a4)             ; 01B404
        beq.w   $01A6CA                 ; 01B40A
        move.l  #$0001B414, (a4)        ; 01B40E
        jsr     $2F34.l                 ; 01B414
        bclr    #7, 125(a4)             ; 01B41A
        beq.w   $01A6CA                 ; 01B420
        move.l  #$0001B42A, (a4)        ; 01B424
        jsr     $2F34.l                 ; 01B42A
        bne.w   $01A6D0                 ; 01B430
        move.l  #$0001B43A, (a4)        ; 01B434
        tst.b   124(a4)                 ; 01B43A
        bpl.w   $01A6CA                 ; 01B43E
        bra.w   $01AB52                 ; 01B442
