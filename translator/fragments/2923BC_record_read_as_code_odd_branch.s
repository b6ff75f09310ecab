; palette record read as code: two bytes at A0 + 1 and A0 + 3 into the word at
; A6, then a branch to an odd address
        org     $2923BC
        movep.w 1(a0), d0               ; 2923BC
        move.w  d0, (a6)                ; 2923C0
        .word   $6001                   ; 2923C2 bra.s $2923C5
