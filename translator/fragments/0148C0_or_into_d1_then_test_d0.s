; D1.b OR $3B, then the flags from D0.b
        org     $0148C0
        ori.b   #$3B, d1                ; 0148C0
        tst.b   d0                      ; 0148C4
        rts                             ; 0148C6
