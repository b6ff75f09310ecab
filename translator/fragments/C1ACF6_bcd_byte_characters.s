; A BCD byte as two characters, a leading 0 shown as a space.
        org     $C1ACF6
        bsr.w   $C183E2                 ; C1ACF6 two hexadecimal digits
        cmpi.b  #$30, d0                ; C1ACFA
        bne.s   $C1AD04                 ; C1ACFE
        move.b  #$20, d0                ; C1AD00
        move.b  d0, (a0)+               ; C1AD04
        move.b  d1, (a0)+               ; C1AD06
        rts                             ; C1AD08
