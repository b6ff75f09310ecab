; scene object launch (second scene copy): variant $0118, key $0200
        org     $05CBC8
        move.w  #$0118, 114(a4)         ; 05CBC8
        move.w  #$0200, 44(a4)          ; 05CBCE
        bra.w   $05D2D0                 ; 05CBD4
