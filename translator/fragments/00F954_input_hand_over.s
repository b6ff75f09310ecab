; the same choice again: the input handed over
        org     $00F954
        jsr     $13F66.l                ; 00F954
