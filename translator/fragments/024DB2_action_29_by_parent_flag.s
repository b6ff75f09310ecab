; key 16, action 29 with the variant word +194, three higher with bit 4 of
; the parent's byte +224; then placed on the parent
        org     $024DB2
        move.w  #16, 44(a4)             ; 024DB2
        move.w  #29, 112(a4)            ; 024DB8
        move.w  194(a4), 114(a4)        ; 024DBE
        movea.l 132(a4), a3             ; 024DC4
        btst    #4, 224(a3)             ; 024DC8
        beq.s   $024DD4                 ; 024DCE
        addq.w  #3, 114(a4)             ; 024DD0
        bra.w   $024CF6                 ; 024DD4
