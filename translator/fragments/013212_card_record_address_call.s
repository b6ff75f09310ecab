; memory card step: the latch at $3A0017 written, then the card record address
        org     $013212
        clr.b   $3A0017.l               ; 013212
        bsr.w   $01326E                 ; 013218 card record address
