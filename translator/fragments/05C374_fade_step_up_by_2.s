; fade step: the fade amount +2 becomes the darkening, then the faded
; palettes of the list at $05C3E4
        org     $05C374
        addq.w  #2, 210(a4)             ; 05C374
        move.w  210(a4), $5928(a5)      ; 05C378 fade level
        lea     $05C3E4(pc), a0         ; 05C37E
        jsr     $4478.w                 ; 05C382 faded palettes
