; fade step: word +212 -2 becomes the darkening, then the faded palettes of
; the list at $05F1AC
        org     $05F14E
        subq.w  #2, 212(a4)             ; 05F14E
        move.w  212(a4), $5928(a5)      ; 05F152 fade level
        lea     $05F1AC(pc), a0         ; 05F158
        jsr     $4478.w                 ; 05F15C faded palettes
