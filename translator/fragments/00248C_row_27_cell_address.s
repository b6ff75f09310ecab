; The cell address of the column in D0 on row 27.
        org     $00248C
        move.w  #27, d1                 ; 00248C
        jsr     $6320.w                 ; 002490 cell address
