; bit 7 of D0 set, then animate
        org     $00F878
        ori.b   #$80, d0                ; 00F878
        bra.w   $00EB0A                 ; 00F87C
