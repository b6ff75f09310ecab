; fade step: the fade amount -2 becomes the darkening, then the faded
; palettes of the list at $05E874
        org     $05E584
        subq.w  #2, 210(a4)             ; 05E584
        move.w  210(a4), $5928(a5)      ; 05E588 fade level
        lea     $05E874(pc), a0         ; 05E58E
        jsr     $4478.w                 ; 05E592 faded palettes
