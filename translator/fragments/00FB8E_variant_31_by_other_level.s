; variant 31 when the other fighter's level byte +238 is above 1, then the
; restart store and the animation step
        org     $00FB8E
        movea.l 182(a4), a0             ; 00FB8E
        cmpi.b  #1, 238(a0)             ; 00FB92 from $00FB94: ori.b #$EE, d1
        bls.w   $00FBA2                 ; 00FB98
        move.w  #31, 114(a4)            ; 00FB9C from $00FB9E: ori.b #$72, (a7)+
        move.w  #$FFFF, 120(a4)         ; 00FBA2
        jsr     $00004D50.l             ; 00FBA8
