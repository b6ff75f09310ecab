; waiting chain: the next handler and its signal cleared, then the handler's
; test: signal set, backdrop black and the following handler
        org     $00BC64
        filler  2                       ; 00BC64
        move.l  #$0000BC70, (a4)        ; 00BC66
        clr.w   210(a4)                 ; 00BC6C
        tst.b   210(a4)                 ; 00BC70 signal byte
        bne.s   $00BC78                 ; 00BC74
        rts                             ; 00BC76
        clr.w   $5930(a5)               ; 00BC78 backdrop colour
        move.l  #$0000BC84, (a4)        ; 00BC7C
        rts                             ; 00BC82
