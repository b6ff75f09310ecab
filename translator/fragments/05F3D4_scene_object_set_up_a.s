; scene object: variant $014B, palette group from A5+$5D0, index 4, key $0100; the shared start at $05ED98
        org     $05F3D4
        move.w  #$014B, 114(a4)         ; 05F3D4
        move.b  $5D0(a5), 218(a4)       ; 05F3DA
        move.b  #4, 48(a4)              ; 05F3E0
        move.w  #$0100, 44(a4)          ; 05F3E6
        bra.w   $05ED98                 ; 05F3EC
