; the seize test; on bit 6 of byte +212 the points to the other side, the
; call of $014856 and the turn into the jump start
        org     $02BAE6
        jsr     $0001AF72.l             ; 02BAE6
        beq.w   $02A186                 ; 02BAEC frame tail
        btst    #6, 212(a4)             ; 02BAF0
        beq.w   $02A186                 ; 02BAF6 frame tail
        jsr     $000145B2.l             ; 02BAFA
        jsr     $00014856.l             ; 02BB00
        eori.b  #1, 300(a4)             ; 02BB06 direction bit
        jmp     $0002D3FC.l             ; 02BB0C jump start
