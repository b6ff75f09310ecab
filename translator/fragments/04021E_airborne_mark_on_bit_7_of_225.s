; airborne stage: handler $040224; with bit 7 of byte +225 set, bit 7 of
; +226 and the advance state $040238
        org     $04021E
        move.l  #$00040224, (a4)        ; 04021E
        tst.b   225(a4)                 ; 040224
        bpl.w   $040238                 ; 040228
