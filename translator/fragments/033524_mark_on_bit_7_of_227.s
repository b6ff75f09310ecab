; with bit 7 of +227: bit 0 of +210 set and the handler moved on to $033538;
; then the speed scaling
        org     $033524
        tst.b   227(a4)                 ; 033524
        bpl.w   $033538                 ; 033528
        ori.b   #1, 210(a4)             ; 03352C
        move.l  #$00033538, (a4)        ; 033532
