; bit 2 of +224 marked, then the frame tail until the animation holds and
; the variant-23 restart; the reach test's way in at $00F504
        org     $00F4A8
        ori.b   #4, 224(a4)             ; 00F4A8
        tst.b   124(a4)                 ; 00F4AE hold bit
        bpl.w   $00EB0A                 ; 00F4B2 frame tail
        bra.w   $00F510                 ; 00F4B6 variant 23
