; action 32, or 35 when the other fighter's byte +238 is above 1
        org     $00FC46
        move.w  #$20, 114(a4)           ; 00FC46
        movea.l 182(a4), a0             ; 00FC4C
        cmpi.b  #1, 238(a0)             ; 00FC50
        bls.w   $00FC60                 ; 00FC56
