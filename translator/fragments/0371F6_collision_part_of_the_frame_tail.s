; collision part of the object frame tail: bit 7 of A5+$283C takes the other path
        org     $0371F6
        tst.b   $283C(a5)               ; 0371F6
        bpl.w   $03720C                 ; 0371FA
        jsr     $00013EB8.l             ; 0371FE
        filler  8                       ; 037204
        jsr     $0000313A.l             ; 03720C
