; attack selection from the command bytes at A6 with the table at $06E7AC
        org     $00F0FC
        lea     $06E7AC.l, a0           ; 00F0FC
        jsr     $01084C(pc)             ; 00F102
