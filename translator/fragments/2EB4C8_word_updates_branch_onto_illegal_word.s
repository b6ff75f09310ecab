; words read as code: a word add with extend below A6 into the word below A0, a read of the word
; at $000004 stored below A5, then a branch onto an illegal word
        org     $2EB4C8
        addx.w  -(a6), -(a0)           ; 2EB4C8
        move.w  $0004.w, d1            ; 2EB4CA
        move.w  d1, -(a5)              ; 2EB4CE
        bra.s   $2EB532                ; 2EB4D0
        filler  96                     ; 2EB4D2
        .word   $4AFC                  ; 2EB532 illegal
