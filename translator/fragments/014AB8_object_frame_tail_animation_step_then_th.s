; object frame tail: animation step, then the hit reaction
        org     $014AB8
        jsr     $4D50.l                 ; 014AB8
        jsr     $00011A54.l             ; 014ABE
