; The blended colour into the buffer, next colour, next palette.
        org     $0047CA
        move.w  d1, (a2)+               ; 0047CA
        dbra    d6, $004720             ; 0047CC
        bra.w   $004716                 ; 0047D0
