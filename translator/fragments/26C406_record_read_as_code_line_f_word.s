; palette record read as code: EORs into the word at A2 and into D2, a pushed
; constant, a branch over the rest of the record and a line-F word
        org     $26C406
        eor.w   d0, (a2)                ; 26C406
        eor.b   d1, d2                  ; 26C408
        move.w  #$0A2E, -(a7)           ; 26C40A
        bra.w   $26C4A6                 ; 26C40E
        filler  148                     ; 26C412
        .word   $F000                   ; 26C4A6 line F
