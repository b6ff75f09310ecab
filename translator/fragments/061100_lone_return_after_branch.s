; the return after a branch on minus
        org     $061100
        filler  2                       ; 061100 branch on minus
        rts                             ; 061102
