; the child's screen x 88, its side from A4's, then the test of A4's side
        org     $0239EC
        move.w  #88, 36(a1)             ; 0239EC
        move.b  368(a4), 368(a1)        ; 0239F2
        tst.b   368(a4)                 ; 0239F8
