; screen top from the y and height words, the two scroll limit words, the
; request word +104, then the layer call
        org     $051730
        sub.w   32(a4), d0              ; 051730
        move.w  d0, $308E(a5)           ; 051734
        move.w  #$FF00, $309E(a5)       ; 051738
        move.w  #$FF00, $30A6(a5)       ; 05173E
        move.w  #$FFFF, 104(a4)         ; 051744
        jsr     $6CBE.w                 ; 05174A
