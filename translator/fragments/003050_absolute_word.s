; absolute value of D0.w
        org     $003050
        tst.w   d0                      ; 003050
        bpl.s   $003056                 ; 003052
        neg.w   d0                      ; 003054
        rts                             ; 003056
