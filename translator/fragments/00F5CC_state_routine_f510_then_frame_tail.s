; bit 2 of byte +224, the state routine $00F510, then the frame tail
        org     $00F5CC
        ori.b   #4, 224(a4)             ; 00F5CC
        move.l  #$0000F510, 308(a4)     ; 00F5D2
        bra.w   $00EB0A                 ; 00F5DA
