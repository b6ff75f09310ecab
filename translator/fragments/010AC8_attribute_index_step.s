; Bit 7 of +226 cleared, then the attribute index from the action variant.
        org     $010AC8
        andi.b  #$7F, 226(a4)           ; 010AC8
        jsr     $012C50.l               ; 010ACE
