; next 6-byte step of the list at +194: word 0 into D0.w, the x offset into
; +210 (negated when facing left) and the height offset into +212
        org     $04C67C
        movea.l 194(a4), a0             ; 04C67C
        move.w  (a0), d0                ; 04C680
        move.w  2(a0), 210(a4)          ; 04C682
        move.w  4(a0), 212(a4)          ; 04C688
        btst    #0, 49(a4)              ; 04C68E
        beq.s   $04C69A                 ; 04C694
        neg.w   210(a4)                 ; 04C696
        addq.l  #6, 194(a4)             ; 04C69A
        rts                             ; 04C69E
