; action 33, or 36 when the other fighter's byte +238 is above 1; restart
        org     $00FD06
        move.w  #33, 114(a4)            ; 00FD06
        movea.l 182(a4), a0             ; 00FD0C
        cmpi.b  #1, 238(a0)             ; 00FD10
        bls.w   $00FD20                 ; 00FD16
        move.w  #36, 114(a4)            ; 00FD1A
        move.w  #$FFFF, 120(a4)         ; 00FD20
        jsr     $4D50.l                 ; 00FD26
