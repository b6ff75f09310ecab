; auxiliary task 7: next handlers, each followed by the shared end of the frame
        org     $00CAA4
        filler  2                       ; 00CAA4
        move.l  #$0000CAB0, (a4)        ; 00CAA6
        bra.w   $00C968                 ; 00CAAC
        move.b  #2, 210(a4)             ; 00CAB0
        move.l  #$0000CAC0, (a4)        ; 00CAB6
        bra.w   $00C968                 ; 00CABC
