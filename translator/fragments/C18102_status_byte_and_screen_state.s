; System status byte $10FCB5 from D0.b; $FF resets the countdown word and
; sets the screen state 5.
        org     $C18102
        move.b  d0, $9B5(a5)            ; C18102
        cmpi.b  #$FF, d0                ; C18106
        bne.w   $C18118                 ; C1810A
        clr.w   $9DC(a5)                ; C1810E
        move.w  #5, $9D8(a5)            ; C18112
        rts                             ; C18118
