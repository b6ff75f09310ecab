; action 27, or 30 when the other fighter's byte +238 is above 1; restart
; the animation and step it
        org     $00FAD2
        move.w  #27, 114(a4)            ; 00FAD2
        movea.l 182(a4), a0             ; 00FAD8
        cmpi.b  #1, 238(a0)             ; 00FADC
        bls.w   $00FAEC                 ; 00FAE2
        move.w  #30, 114(a4)            ; 00FAE6
        move.w  #$FFFF, 120(a4)         ; 00FAEC
        jsr     $4D50.l                 ; 00FAF2
