; system ROM variables from D0.b: the byte kept, and with $FF the two words reset
        org     $000C10
        filler  2                       ; 000C10
        move.b  d0, $10FCB5.l           ; 000C12
        cmpi.b  #$FF, d0                ; 000C18
        bne.s   $000C2C                 ; 000C1C
        clr.w   $10FCDC.l               ; 000C1E
        move.w  #5, $10FCD8.l           ; 000C24
        rts                             ; 000C2C
