; the handler becomes the code after this return
        org     $00C44C
        move.l  #$0000C454, (a4)        ; 00C44C
        rts                             ; 00C452
