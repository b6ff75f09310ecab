; growing object: the horizontal speed from D0, handler $024518
        org     $02450E
        move.l  d0, 80(a4)              ; 02450E
        move.l  #$00024518, (a4)        ; 024512
