; variant 39: state routine and handler $00FF36, then the frame tail
        org     $00FF1E
        move.w  #$27, 114(a4)           ; 00FF1E
        move.l  #$0000FF36, 308(a4)     ; 00FF24
        move.l  #$0000FF36, (a4)        ; 00FF2C
        bra.w   $00EB0A                 ; 00FF32
