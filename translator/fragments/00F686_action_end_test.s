; action end test: idle start at the held last frame, else animate; then the
; call of $010B8E that other states branch to
        org     $00F686
        tst.b   124(a4)                 ; 00F686
        bpl.w   $00EB0A                 ; 00F68A
        bra.w   $00EBC6                 ; 00F68E
        bsr.w   $010B8E                 ; 00F692
