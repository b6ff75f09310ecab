; at the held last frame the next variant from script word +8, else animate
        org     $015918
        tst.b   124(a4)                 ; 015918
        bpl.w   $014AB8                 ; 01591C
        movea.l 194(a4), a0             ; 015920
        move.w  8(a0), 114(a4)          ; 015924
        jsr     $4D50.l                 ; 01592A
