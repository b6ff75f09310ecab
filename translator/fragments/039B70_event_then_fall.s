; frame event: the fall handler $039B7E and its motion step; else the frame tail
        org     $039B70
        tst.b   125(a4)                 ; 039B70
        bpl.w   $0389AE                 ; 039B74
