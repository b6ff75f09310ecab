; distance to the other record through $011600
        org     $00F9AC
        jsr     $011600.l               ; 00F9AC
