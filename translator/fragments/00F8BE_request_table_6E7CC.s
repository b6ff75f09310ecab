; request from the table $0006E7CC
        org     $00F8BE
        lea     $0006E7CC.l, a0         ; 00F8BE
        jsr     $014A1C.l               ; 00F8C4
