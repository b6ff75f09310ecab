; palette 0 colours 1 and 2, then the source of the sprite tile maps
        org     $000A2E
        move.l  #$0DDD0000, $400002.l   ; 000A2E
        lea     $0000112C.l, a0         ; 000A38
