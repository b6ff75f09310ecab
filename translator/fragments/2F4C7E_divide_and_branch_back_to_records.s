; data read as code: word and byte moves through (A4)+, A0 and (A5)+, a division of D0 by the
; word taken from (A5)+, and a branch back into the product records at $2ED194
        org     $2F4C7E
        move.w  (a4)+, d2              ; 2F4C7E
        move.b  d2, (a0)               ; 2F4C80
        move.w  (a5)+, d1              ; 2F4C82
        and.w   d3, d1                 ; 2F4C84
        divu.w  d1, d0                 ; 2F4C86
        bra.w   $2ED194                ; 2F4C88
