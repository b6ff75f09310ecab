; the second jump's speeds: the cleared D0 added to the horizontal speed, height speed and gravity from
; +304 and +308 of the list at A3 (the horizontal one turned by the facing), then the request list $06E840
        org     $0105D0
        add.l   d0, 80(a4)              ; 0105D0
        move.l  304(a3), 88(a4)         ; 0105D4
        move.l  308(a3), 92(a4)         ; 0105DA
        btst    #0, 49(a4)              ; 0105E0
        beq.w   $0105EE                 ; 0105E6
        neg.l   80(a4)                  ; 0105EA
        lea     $0006E840.l, a0         ; 0105EE
        jsr     $00014A1C.l             ; 0105F4
