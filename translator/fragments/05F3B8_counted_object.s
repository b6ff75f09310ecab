; counted object, variant $014A, scale group from A5+$5CF
        org     $05F3B8
        move.w  #$014A, 114(a4)         ; 05F3B8
        move.b  $5CF(a5), 218(a4)       ; 05F3BE
        move.b  #2, 48(a4)              ; 05F3C4
        move.w  #$0200, 44(a4)          ; 05F3CA
        bra.w   $05ED98                 ; 05F3D0
