; action variant 34 (37 when the other record's byte +238 is above 1), restarted
        org     $00FDC0
        move.w  #34, 114(a4)            ; 00FDC0
        movea.l 182(a4), a0             ; 00FDC6
        cmpi.b  #1, 238(a0)             ; 00FDCA
        bls.w   $00FDDA                 ; 00FDD0
        move.w  #37, 114(a4)            ; 00FDD4
        move.w  #$FFFF, 120(a4)         ; 00FDDA
        jsr     $4D50.l                 ; 00FDE0
