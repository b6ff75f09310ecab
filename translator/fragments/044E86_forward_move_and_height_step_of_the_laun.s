; forward move and height step of the launched jump
        org     $044E84
        filler  2                       ; 044E84
        move.l  80(a4), d0              ; 044E86
        add.l   d0, 24(a4)              ; 044E8A
        jsr     $00002F34.l             ; 044E8E
