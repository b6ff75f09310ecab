; Both sides take part: their status bytes, the system's two status bytes,
; the side bits and the two sides' block addresses.
        org     $00E578
        move.b  #1, $278E(a5)           ; 00E578
        move.b  #1, $278F(a5)           ; 00E57E
        move.b  #1, $10FDB6.l           ; 00E584
        move.b  #1, $10FDB7.l           ; 00E58C
        move.b  #3, $27EE(a5)           ; 00E594
        move.l  #$0010DA40, $27F2(a5)   ; 00E59A
        move.l  #$0010DA58, $27F6(a5)   ; 00E5A2
        rts                             ; 00E5AA
