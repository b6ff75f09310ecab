; A long move to the stack and a push of the same value, for the order of
; the two word writes.
        org     $010600
        move.l  d0, -(a7)
        pea     (a0)
        movem.l d0-d7/a0-a6, -(a7)
        rts
