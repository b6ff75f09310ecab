; the option screen's frame handler $00E600, then the label print
        org     $00E5F0
        move.l  #$0000E600, $0500(a5)   ; 00E5F0
        bra.w   $00E646                 ; 00E5F8
