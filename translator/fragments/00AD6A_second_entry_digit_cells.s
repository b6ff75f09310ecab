; One digit of the second ranking table's second entry into column 15 of
; the two buffer rows.
        org     $00AD6A
        lea     -$7FA2(a5), a2          ; 00AD6A
        lea     120(a4), a0             ; 00AD6E
        lea     156(a4), a1             ; 00AD72
        bsr.w   $00B16C                 ; 00AD76 digit cell pair
