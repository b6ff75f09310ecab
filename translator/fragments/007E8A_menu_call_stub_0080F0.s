; menu call stub: the window move left at $0080F0, then a no-op and the return
        org     $007E8A
        bsr.w   $0080F0                 ; 007E8A
        nop                             ; 007E8E
        rts                             ; 007E90
