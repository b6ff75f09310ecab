; distance to the other record: the absolute difference of the pixel x words
        org     $011600
        movea.l 182(a4), a0             ; 011600 other record
        move.w  24(a0), d0              ; 011604
        sub.w   24(a4), d0              ; 011608
        bpl.w   $011612                 ; 01160C
        neg.w   d0                      ; 011610
        move.w  d0, 188(a4)             ; 011612
        rts                             ; 011616
