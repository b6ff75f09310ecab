; large-character printer: the next string byte added to the tile, then the
; two-by-two block of cells
        org     $00E934
        filler  2                       ; 00E934
        add.b   (a0)+, d0               ; 00E936
        jsr     $6620.w                 ; 00E938 two-by-two block
