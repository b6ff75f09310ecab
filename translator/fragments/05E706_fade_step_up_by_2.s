; fade step: the fade amount +2 becomes the darkening, then the faded
; palettes of the list at $05E87E
        org     $05E706
        addq.w  #2, 210(a4)             ; 05E706
        move.w  210(a4), $5928(a5)      ; 05E70A fade level
        lea     $05E87E(pc), a0         ; 05E710
        jsr     $4478.w                 ; 05E714 faded palettes
