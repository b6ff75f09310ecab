; the 16-byte card block at A5+$687C to (A0), between the latch writes
        org     $05B818
        lea     $687C(a5), a1           ; 05B818
        clr.b   $3A0005.l               ; 05B81C
        clr.b   $3A0017.l               ; 05B822
        move.l  (a1), (a0)              ; 05B828
        move.l  4(a1), 4(a0)            ; 05B82A
        move.l  8(a1), 8(a0)            ; 05B830
        move.l  12(a1), 12(a0)          ; 05B836
        clr.b   $3A0015.l               ; 05B83C
        clr.b   $3A0007.l               ; 05B842
        rts                             ; 05B848
