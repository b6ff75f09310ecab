; launch set-up: variants $83, $84, $20, speeds and gravity, attribute lookup
        org     $028784
        move.w  #$0083, 212(a4)         ; 028784
        move.w  #$0020, 216(a4)         ; 02878A
        move.l  #$00080000, 88(a4)      ; 028790
        move.w  #$0084, $D6(a4)         ; 028798
        move.l  #$00050000, 80(a4)      ; 02879E
        move.l  #$00006D00, 92(a4)      ; 0287A6
