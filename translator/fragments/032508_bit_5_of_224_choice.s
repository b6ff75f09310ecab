; bit 5 of byte +224 tested and cleared: the move against the other record or the per-action record
        org     $032508
        bclr    #5, 224(a4)             ; 032508
        beq.w   $032588                 ; 03250E
        jsr     $0001A7BC.l             ; 032512
