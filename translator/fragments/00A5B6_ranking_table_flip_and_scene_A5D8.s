; after the sprite control clear: the other ranking table next time, palette bank bit 1 off,
; black backdrop, and the scene at $00A5D8 from the next frame on
        org     $00A5B6
        andi.b  #1, -$7F5C(a5)          ; 00A5B6
        eori.b  #1, -$7F5C(a5)          ; 00A5BC
        bclr    #1, $2787(a5)           ; 00A5C2
        move.w  #0, $5930(a5)           ; 00A5C8
        move.l  #$0000A5D8, $500(a5)    ; 00A5CE
        rts                             ; 00A5D6
