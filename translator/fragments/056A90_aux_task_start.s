; auxiliary task D0 with the handler $056E50
        org     $056A90
        lea     $056E50(pc), a0         ; 056A90
        jsr     $6B08.w                 ; 056A94
