; done state of a scene object: its drawing flag and the screen's flag byte,
; then the shared sprite strip writer
        org     $00DB84
        filler  2                       ; 00DB84
        move.b  #1, 144(a4)             ; 00DB86
        st      $5D2(a5)                ; 00DB8C
        jmp     $6E4C.w                 ; 00DB90
