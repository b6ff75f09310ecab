; Backup save finished: the completion word $D00100 := 1.
        org     $00A224
        move.w  #1, $D00100.l           ; 00A224
        rts                             ; 00A22C
