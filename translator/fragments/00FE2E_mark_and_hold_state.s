; bit 2 of byte +224 marked, state routine $00FD3A while the animation runs; at the
; held last frame the state routine cleared and the variant-23 restart
        org     $00FE2E
        ori.b   #4, 224(a4)             ; 00FE2E
        move.l  #$0000FD3A, 308(a4)     ; 00FE34
        tst.b   124(a4)                 ; 00FE3C
        bpl.w   $00EB0A                 ; 00FE40
        clr.l   308(a4)                 ; 00FE44
        bra.w   $00F510                 ; 00FE48
