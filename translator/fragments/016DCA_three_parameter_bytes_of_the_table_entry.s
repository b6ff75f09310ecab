; three parameter bytes of the table entry into work RAM
        org     $016DC8
        filler  2                       ; 016DC8
        adda.w  d0, a0                  ; 016DCA
        nop                             ; 016DCC
        move.b  (a0)+, $66F0(a5)        ; 016DCE
        move.b  (a0)+, $66F1(a5)        ; 016DD2
        move.b  (a0), $66F2(a5)         ; 016DD6
        rts                             ; 016DDA
