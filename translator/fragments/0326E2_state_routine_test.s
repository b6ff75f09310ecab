; state end: the kept state routine tested
        org     $0326E2
        tst.l   308(a4)                 ; 0326E2
