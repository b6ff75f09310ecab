; Choice 0: the new cursor cell's address from the position words.
        org     $0020F0
        move.w  $518(a5), d0            ; 0020F0
        move.w  $51C(a5), d1            ; 0020F4
        bsr.w   $006320                 ; 0020F8 cell address
