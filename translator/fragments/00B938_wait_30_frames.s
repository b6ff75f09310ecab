; a wait of 30 frames (24 with the short timings) before the handler $00B96A
        org     $00B938
        move.l  #$0000B956, (a4)        ; 00B938
        move.w  #30, 210(a4)            ; 00B93E
        bclr    #7, $2785(a5)           ; 00B944
