        org     $013530
        filler  2                       ; 013530 the fragment starts at 013532
        addq.w  #1, d4                  ; 013532
        addq.l  #8, a2                  ; 013534
        dbra    d5, $013506             ; 013536
        movea.l (a7)+, a0               ; 01353A
        rts                             ; 01353C
