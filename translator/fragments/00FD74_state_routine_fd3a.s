; state routine $00FD3A, then the frame tail
        org     $00FD74
        move.l  #$0000FD3A, 308(a4)     ; 00FD74
        bra.w   $00EB0A                 ; 00FD7C frame tail
