; reach answer non-zero: action 40, state routine and handler $00FFC2
        org     $00FFA8
        filler  2                       ; 00FFA8
        move.w  #40, 114(a4)            ; 00FFAA
        move.l  #$0000FFC2, 308(a4)     ; 00FFB0
        move.l  #$0000FFC2, (a4)        ; 00FFB8
        bra.w   $00EB0A                 ; 00FFBE
