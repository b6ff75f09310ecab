; scene object launch: variant $0151, group A5+$5CF, index 2, key $0200
        org     $05F4AE
        move.w  #$0151, 114(a4)         ; 05F4AE
        move.b  $5CF(a5), 218(a4)       ; 05F4B4
        move.b  #2, 48(a4)              ; 05F4BA
        move.w  #$0200, 44(a4)          ; 05F4C0
        bra.w   $05ED98                 ; 05F4C6
