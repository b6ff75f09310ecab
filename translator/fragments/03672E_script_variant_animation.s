; Action variant from the script, then the animation step.
        org     $03672C
        filler  2                       ; 03672C the code starts at 03672E
        move.w  2(a0), 114(a4)          ; 03672E
        jsr     $004D50.l               ; 036734
