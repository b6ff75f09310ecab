; One digit of the shown ranking table into the buffer rows: the fifth
; entry of the first table, or (A5-$7F5C set) the fifth of the second.
        org     $00AF3E
        tst.b   -$7F5C(a5)              ; 00AF3E
        bne.s   $00AF60                 ; 00AF42
        lea     -$7FC8(a5), a2          ; 00AF44
        lea     108(a4), a0             ; 00AF48
        lea     144(a4), a1             ; 00AF4C
        bsr.w   $00B16C                 ; 00AF50 digit cell pair
