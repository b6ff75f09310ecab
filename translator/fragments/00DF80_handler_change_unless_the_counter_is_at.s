; handler change unless the counter is at most 32, then the display request
        org     $00DF80
        ble.w   $00BEFA                 ; 00DF80
        move.l  #$0000DF8E, (a4)        ; 00DF84
        bra.w   $00BEFA                 ; 00DF8A
