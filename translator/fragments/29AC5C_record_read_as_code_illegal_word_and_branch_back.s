; palette record read as code: an illegal word, and further on a byte copy,
; a byte decrement and a branch back onto it
        org     $29AC5C
        .word   $4AFC                   ; 29AC5C illegal
        filler  110                     ; 29AC5E
        move.b  d1, d0                  ; 29ACCC
        subq.b  #1, d6                  ; 29ACCE
        bra.s   $29AC5C                 ; 29ACD0
