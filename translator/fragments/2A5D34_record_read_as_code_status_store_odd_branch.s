; palette record read as code: the status register stored below A0 + A7.w,
; then a branch to an odd address
        org     $2A5D34
        move.w  sr, -32(a0,a7.w)        ; 2A5D34
        bra.w   $2A6D43                 ; 2A5D38
