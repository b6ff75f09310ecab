; table record read as code: 3 subtracted from D2.b, a bit test of D1, the long at (A5)+ copied
; to A4 + D3.w; the records that follow lead into the loop at $2E7A2C
        org     $2E7A02
        subq.b  #3, d2                 ; 2E7A02
        btst    d0, d1                 ; 2E7A04
        move.l  (a5)+, 0(a4,d3.w)      ; 2E7A06
