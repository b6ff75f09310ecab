; scene drifter launch: variant $014F, key $0300, then the centre start
        org     $05F442
        move.w  #$014F, 114(a4)         ; 05F442
        move.w  #$0300, 44(a4)          ; 05F448
        bra.w   $05ED98                 ; 05F44E
