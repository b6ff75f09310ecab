; palette record read as code: branches to odd addresses, a line-A word, and
; further on a branch back to the first branch
        org     $29C5EC
        beq.w   $29C5ED                 ; 29C5EC
        bcs.w   $2A30F3                 ; 29C5F0
        bra.s   $29C5F8                 ; 29C5F4
        filler  2                       ; 29C5F6
        .word   $A000                   ; 29C5F8 line A
        filler  8                       ; 29C5FA
        bra.s   $29C5EC                 ; 29C602
