; set-up: variant $0119, action 0, key 16, palette component from the parent; then the parent
; follow code
        org     $02526E
        clr.w   112(a4)                 ; 02526E
        move.w  #16, 44(a4)             ; 025272
        movea.l 132(a4), a3             ; 025278
        move.b  427(a3), 48(a4)         ; 02527C
        bra.w   $024CF2                 ; 025282
