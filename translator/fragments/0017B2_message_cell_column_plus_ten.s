; Message cell: the record's column + 10 and its row, then the cell address.
        org     $0017B2
        move.w  (a4), d0                ; 0017B2
        addi.w  #10, d0                 ; 0017B4
        move.w  2(a4), d1               ; 0017B8
        bsr.w   $006320                 ; 0017BC cell address
