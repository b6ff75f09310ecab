; menu cursor: the fix-layer cell of the column and row kept at A5+$518/$51C
        org     $00202E
        move.w  $518(a5), d0            ; 00202E
        move.w  $51C(a5), d1            ; 002032
        bsr.w   $006320                 ; 002036
