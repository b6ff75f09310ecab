; handler $0352AA: the hold test
        org     $0352A4
        move.l  #$000352AA, (a4)        ; 0352A4
        tst.b   124(a4)                 ; 0352AA
