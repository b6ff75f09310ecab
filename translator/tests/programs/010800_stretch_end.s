; A routine whose stretch ends before the code does: it leaves with pc at the
; first address it does not hold.
        org     $010800
        addq.w  #1, d0
        nop
        rts
