; bit 0 of +224 cleared; bit 1 of D0 chooses the variant-21 restart or the
; idle start
        org     $00F8AC
        andi.b  #$FE, 224(a4)           ; 00F8AC
        btst    #1, d0                  ; 00F8B2
        bne.w   $00F450                 ; 00F8B6 variant 21
        bra.w   $00EBC6                 ; 00F8BA idle start
