; scene object launch: variant $015E, group A5+$5D0, index 4, key $0200
        org     $05FA5E
        move.w  #$015E, 114(a4)         ; 05FA5E
        move.b  $5D0(a5), 218(a4)       ; 05FA64
        move.b  #4, 48(a4)              ; 05FA6A
        move.w  #$0200, 44(a4)          ; 05FA70
        bra.w   $05ED98                 ; 05FA76
