; the picture's tile map from $273C1E, 20 columns of 14 entries from the VRAM address in D0
        org     $00B34E
        move.l  #$00273C1E, 132(a4)     ; 00B34E
        move.w  #$13, d4                ; 00B356
        move.w  #$D, d2                 ; 00B35A
        jsr     $0001E9C8.l             ; 00B35E
