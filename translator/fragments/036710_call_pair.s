; two calls; the first one's address words read as ORI.B #$A0,D1 from
; $036712 and NOT.L -(A0) from $036714
        org     $036710
        jsr     $0146A0.l               ; 036710
        jsr     $014856.l               ; 036716
