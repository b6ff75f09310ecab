; digit row: the attribute word, the digit count and the digit writer
        org     $009EBC
        filler  2                       ; 009EBC
        move.w  #$F00, d2               ; 009EBE
        move.w  #1, d3                  ; 009EC2
        jsr     $00620E.l               ; 009EC6
