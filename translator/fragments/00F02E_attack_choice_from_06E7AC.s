; attack choice from the table at $06E7AC
        org     $00F02E
        lea     $0006E7AC.l, a0         ; 00F02E
        bsr.w   $01084C                 ; 00F034
