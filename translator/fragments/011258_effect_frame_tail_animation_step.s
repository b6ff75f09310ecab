; effect frame tail: the animation step first
        org     $011258
        jsr     $004D50.l               ; 011258 returns to 01125E
