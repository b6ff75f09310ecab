; menu call stub: the value step at $007EF4, then a no-op and the return
        org     $007E2A
        bsr.w   $007EF4                 ; 007E2A
        nop                             ; 007E2E
        rts                             ; 007E30
