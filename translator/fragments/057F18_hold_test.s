; hold test of the state $057F18: the animation step until the hold bit is set
        org     $057F18
        tst.b   124(a4)                 ; 057F18
        bpl.w   $057A58                 ; 057F1C
