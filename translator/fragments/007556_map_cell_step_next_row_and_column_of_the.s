; map cell step: next row and column of the map record, cell offset of the x position
        org     $007554
        filler  2                       ; 007554
        addi.w  #16, 142(a4)            ; 007556
        addi.w  #16, 140(a4)            ; 00755C
        move.w  24(a4), d1              ; 007562
        bsr.w   $007686                 ; 007566
