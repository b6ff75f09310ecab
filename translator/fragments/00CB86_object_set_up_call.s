; object set-up from the parameter block at A0
        org     $00CB86
        jsr     $6BD2.w                 ; 00CB86 returns to 00CB8A
