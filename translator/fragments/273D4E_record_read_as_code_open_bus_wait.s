; palette record read as code: a read of an open-bus word, then a branch to
; itself
        org     $273D4E
        tst.w   $F8F8.w                 ; 273D4E
        bra.s   $273D66                 ; 273D52
        filler  18                      ; 273D54
        bra.s   $273D66                 ; 273D66
