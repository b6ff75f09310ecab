; countdown, then attribute $FF and a 60-frame wait; then own step + 1 and the call of $021958
        org     $0212FE
        subq.w  #1, 210(a4)             ; 0212FE
        bmi.s   $021306                 ; 021302
        rts                             ; 021304
        move.b  #$FF, 58(a4)            ; 021306
        move.w  #60, 210(a4)            ; 02130C
        move.l  #$00021318, (a4)        ; 021312
        subq.w  #1, 210(a4)             ; 021318
        bmi.s   $021320                 ; 02131C
        rts                             ; 02131E
        addq.b  #1, 209(a4)             ; 021320
        bsr.w   $021958                 ; 021324
