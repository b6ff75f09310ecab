; menu call stub: the scroll-up fill at $008116, then a no-op and the return
        org     $007ED2
        bsr.w   $008116                 ; 007ED2
        nop                             ; 007ED6
        rts                             ; 007ED8
