; thrown piece (variant 44) launched at 3.0 by the facing with gravity $4000 and a height speed
; of 2; 30 frames of life, 31 for the second side; the shared launch tail is at $025A60
        org     $0259EC
        move.w  #25, 112(a4)            ; 0259EC
        move.w  #44, 114(a4)            ; 0259F2
        move.w  #$FFF0, 44(a4)          ; 0259F8
        bsr.w   $024C36                 ; 0259FE
        move.l  #$FFFD0000, d0          ; 025A02
        bra.s   $025A60                 ; 025A08
