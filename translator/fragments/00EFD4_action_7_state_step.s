; state step: action variant 7, handler $00EFEA, the frame tail
        org     $00EFD4
        andi.b  #$7F, 226(a4)           ; 00EFD4
        move.w  #7, 114(a4)             ; 00EFDA
        move.l  #$0000EFEA, (a4)        ; 00EFE0
        bra.w   $00EB0A                 ; 00EFE6 frame tail
