; the action's animation; each frame the hold test, then $0147D6
        org     $03431E
        jsr     $004D50.l               ; 03431E
        move.l  #$0003432A, (a4)        ; 034324
        tst.b   124(a4)                 ; 03432A
        bpl.w   $033892                 ; 03432E frame tail
        jsr     $0147D6.l               ; 034332
