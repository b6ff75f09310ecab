; words read as code: a test of D0.b, two bytes off A1 into D2.w, and a
; short call into the data that follows
        org     $2F2D76
        tst.b   d0                      ; 2F2D76
        movep.w 3(a1), d2               ; 2F2D78
        bsr.s   $2F2DA2                 ; 2F2D7C
