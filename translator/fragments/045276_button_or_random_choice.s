; action choice: buttons, or a random byte for the second side without button bit 5
        org     $045276
        tst.b   368(a4)                 ; 045276
        bpl.w   $045296                 ; 04527A
        btst    #5, 420(a4)             ; 04527E
        bne.w   $045296                 ; 045284
        jsr     $00002B2C.l             ; 045288 random byte
        filler  8                       ; 04528E
        jsr     $00017950.l             ; 045296
