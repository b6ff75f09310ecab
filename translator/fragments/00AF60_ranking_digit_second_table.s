; The same digit from the second ranking table's fifth entry.
        org     $00AF60
        lea     -$7F84(a5), a2          ; 00AF60
        lea     116(a4), a0             ; 00AF64
        lea     152(a4), a1             ; 00AF68
        bsr.w   $00B16C                 ; 00AF6C digit cell pair
