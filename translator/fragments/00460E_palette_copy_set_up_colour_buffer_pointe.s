; palette copy set-up: colour buffer pointer, banked palette record, then the fader step
        org     $00460C
        filler  2                       ; 00460C
        movea.l $5920(a5), a1           ; 00460E
        ext.l   d1                      ; 004612
        lsl.l   #5, d1                  ; 004614
        lea     $00200002.l, a2         ; 004616
        adda.l  d1, a2                  ; 00461C
        movem.w d2-d3, -(a7)            ; 00461E
        bsr.w   $00463A                 ; 004622
