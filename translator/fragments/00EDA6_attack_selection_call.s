; attack selection with the table $06E79C
        org     $00EDA6
        lea     $0006E79C.l, a0         ; 00EDA6
        bsr.w   $01084C                 ; 00EDAC
