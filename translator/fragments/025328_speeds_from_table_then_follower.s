; speeds from the table entry at A0+D0.w, the x speed against the parent's
; facing; then action 23 with the display key offset 16 and the follower
; set-up at $02515E
        org     $025328
        move.l  4(a0,d0.w), 84(a4)      ; 025328
        move.l  0(a0,d0.w), d0          ; 02532E
        movea.l 132(a4), a3             ; 025332
        btst    #0, 49(a3)              ; 025336
        beq.s   $025340                 ; 02533C
        neg.l   d0                      ; 02533E
        move.l  d0, 80(a4)              ; 025340
        nop                             ; 025344
        move.w  #23, 112(a4)            ; 025346
        move.w  #16, 198(a4)            ; 02534C
        bra.w   $02515E                 ; 025352
