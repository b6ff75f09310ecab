; at the held last frame the next variant from script word +4, else animate
        org     $01624E
        tst.b   124(a4)                 ; 01624E
        bpl.w   $014AB8                 ; 016252
        movea.l 194(a4), a0             ; 016256
        move.w  4(a0), 114(a4)          ; 01625A
        jsr     $4D50.l                 ; 016260
