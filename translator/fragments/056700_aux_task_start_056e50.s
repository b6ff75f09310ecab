; Starts the auxiliary record D0 with the handler $056E50.
        org     $056700
        lea     $056E50(pc), a0         ; 056700
        jsr     $6B08.w                 ; 056704
