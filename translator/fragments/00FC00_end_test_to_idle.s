; on a set N flag the state routine cleared and the idle start, else animate
        org     $00FC00
        bpl.w   $00EB0A                 ; 00FC00
        clr.l   308(a4)                 ; 00FC04
        bra.w   $00EBC6                 ; 00FC08
