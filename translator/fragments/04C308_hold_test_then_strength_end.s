; frame tail until the animation holds; then the end chosen by button bit 4
        org     $04C308
        tst.b   124(a4)                 ; 04C308
        bpl.w   $04BBB4                 ; 04C30C
        btst    #4, 420(a4)             ; 04C310
        bne.w   $04C360                 ; 04C316
        jsr     $00010CCC.l             ; 04C31A
