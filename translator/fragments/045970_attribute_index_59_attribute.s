; attribute index 59 and the attribute lookup
        org     $045970
        bclr    d0, $197C.w            ; 045970
        .word   $0002,$0108            ; 045974 ori.b #$08,d2 (immediate word: the displacement $108 of a byte move)
        move.b  #$3B, $EF(a4)          ; 045978
        jsr     $12CB0.l               ; 04597E
