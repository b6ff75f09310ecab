; key 16, action 29 with variant 2, or 5 with bit 4 of the parent's byte
; +224; then placed on the parent
        org     $024E76
        move.w  #16, 44(a4)             ; 024E76
        move.w  #29, 112(a4)            ; 024E7C
        move.w  #2, 114(a4)             ; 024E82
        movea.l 132(a4), a3             ; 024E88
        btst    #4, 224(a3)             ; 024E8C
        beq.s   $024E9A                 ; 024E92
        move.w  #5, 114(a4)             ; 024E94
        bra.w   $024CF6                 ; 024E9A
