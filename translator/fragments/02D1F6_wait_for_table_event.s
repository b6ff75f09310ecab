; waiting state: handler $02D1FC runs the table step each frame; with its result
; and bit 6 of byte +212 the points go to the other side
        org     $02D1F6
        move.l  #$0002D1FC, (a4)        ; 02D1F6
        jsr     $01AF72.l               ; 02D1FC
        beq.w   $02BB38                 ; 02D202
        btst    #6, 212(a4)             ; 02D206
        beq.w   $02BB38                 ; 02D20C
        jsr     $000145B2.l             ; 02D210
        jsr     $00014856.l             ; 02D216
