; counted object, variant $011B, scale group from A5+$5D0
        org     $06077A
        move.w  #$011B, 114(a4)         ; 06077A
        move.b  $5D0(a5), 218(a4)       ; 060780
        move.b  #4, 48(a4)              ; 060786
        move.w  #$0500, 44(a4)          ; 06078C
        bra.w   $05ED98                 ; 060792
