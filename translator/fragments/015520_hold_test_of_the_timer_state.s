; hold test of the timer state
        org     $015520
        tst.b   124(a4)                 ; 015520
        bpl.w   $014AB8                 ; 015524
        jsr     $00013054.l             ; 015528
