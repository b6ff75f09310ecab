; words read as code: D1.b copied to D0.b, 2 added to D5.b, then a branch back to an odd address
        org     $2C09DA
        move.b  d1, d0                 ; 2C09DA
        addi.b  #2, d5                 ; 2C09DC
        .word   $6091                  ; 2C09E0 bra.s $2C0973
