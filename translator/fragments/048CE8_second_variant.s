; bit 7 of +225: word +246 := $5E and the variant from +216
        org     $048CE8
        move.w  #$005E, 246(a4)         ; 048CE8
        move.w  216(a4), 114(a4)        ; 048CEE
        jsr     $4D50.l                 ; 048CF4
