; thrown piece, action 25 variant 43: placed on the parent, then launched at
; 3.0 away from its facing through the common tail
        org     $0259BE
        move.w  #25, 112(a4)            ; 0259BE
        move.w  #43, 114(a4)            ; 0259C4
        move.w  #16, 44(a4)             ; 0259CA
        bsr.w   $024C36                 ; 0259D0
        move.l  #$00030000, d0          ; 0259D4
        bra.w   $025A60                 ; 0259DA
