; Last wait of the scene script: at the signal the handler $00B86E takes over.
        org     $00B854
        move.l  #$0000B85E, (a4)        ; 00B854
        clr.w   210(a4)                 ; 00B85A
        tst.b   210(a4)                 ; 00B85E
        bmi.s   $00B866                 ; 00B862
        rts                             ; 00B864
        move.l  #$0000B86E, (a4)        ; 00B866
        rts                             ; 00B86C
