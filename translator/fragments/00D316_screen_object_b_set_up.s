; Screen object B: set-up from the block $21A002, palette 18, rows.
        org     $00D316
        move.w  #$0D40, d0              ; 00D316
        moveq   #12, d1                 ; 00D31A
        lea     $21A002.l, a0           ; 00D31C
        bsr.w   $006BD2                 ; 00D322 object set-up
        move.w  #13, 96(a4)             ; 00D326
        bset    #5, 144(a4)             ; 00D32C
        clr.b   218(a4)                 ; 00D332
        move.b  #16, 48(a4)             ; 00D336
        moveq   #18, d0                 ; 00D33C
        jsr     $40EC.w                 ; 00D33E palette set-up
        moveq   #18, d0                 ; 00D342
        bsr.w   $00E1C0                 ; 00D344
        bsr.w   $006D82                 ; 00D348 rows into VRAM
