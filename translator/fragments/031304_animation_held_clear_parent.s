; animation held: clear the parent's flags; else one more animation step
        org     $031304
        tst.b   124(a4)                ; 031304
        bpl.w   $031162                ; 031308
        jsr     $1A8A4.l               ; 03130C
