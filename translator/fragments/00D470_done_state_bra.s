; done state of a display object: drawing flag and the screen's flag byte, then
; the shared sprite strip writer
        org     $00D470
        move.b  #1, 144(a4)             ; 00D470
        st      $5D2(a5)                ; 00D476
        bra.w   $006E4C                 ; 00D47A
