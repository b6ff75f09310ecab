; object frame tail at $0411F0, after the side-flag test: the side-flag hook,
; or the first collision list
        org     $041200
        bpl.w   $041212                 ; 041200
        jsr     $013EB8.l               ; 041204
        filler  8                       ; 04120A
        jsr     $00313A.l               ; 041212
