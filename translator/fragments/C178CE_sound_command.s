; Sound command 3, then the vertical-blank wait with D7 = 4.
        org     $C178CC
        filler  2                       ; C178CC the fragment starts at C178CE
        move.b  #3, $320000.l           ; C178CE sound command
        moveq   #4, d7                  ; C178D6
        bsr.w   $C1870C                 ; C178D8
