; the seize test, then on bit 6 of byte +212 the call of $014856; the
; frame tail otherwise
        org     $02C2B8
        jsr     $0001AF72.l
        beq.w   $02BB38                 ; frame tail
        btst    #6, 212(a4)
        beq.w   $02BB38                 ; frame tail
        jsr     $00014856.l
