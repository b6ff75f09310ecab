; last steps of the colour-component splitter: low bit of D5 into D3, the rotations through X, D4 to 5 bits
        org     $004500
        andi.w  #1, d5                  ; 004500
        or.w    d5, d3                  ; 004504
        roxr.b  #2, d7                  ; 004506
        roxl.b  #1, d4                  ; 004508
        andi.w  #$1F, d4                ; 00450A
        rts                             ; 00450E
