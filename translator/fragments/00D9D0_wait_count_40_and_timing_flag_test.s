; wait count 40, then the test of the shorter-timing flag A5+$621B
        org     $00D9D0
        move.w  #40, 210(a4)            ; 00D9D0
        tst.b   $621B(a5)               ; 00D9D6
