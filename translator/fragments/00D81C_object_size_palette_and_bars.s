; after the object set-up: size word 12, bit 5 of byte +144, palette group and
; index cleared, palette set-up 14
        org     $00D81C
        move.w  #12, 96(a4)             ; 00D81C
        bset    #5, 144(a4)             ; 00D822
        clr.b   218(a4)                 ; 00D828
        clr.b   48(a4)                  ; 00D82C
        moveq   #$0E, d0                ; 00D830
        jsr     $40EC.w                 ; 00D832 palette set-up
