; pushes D6 below A5, then the held-animation test
        org     $032B04
        move.l  d6, -(a5)              ; 032B04
        tst.b   124(a4)                ; 032B06
        bpl.w   $03261A                ; 032B0A
        jmp     $1ADE2.l               ; 032B0E
