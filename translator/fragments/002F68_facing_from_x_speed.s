; facing bit 0 set while the horizontal speed is not negative
        org     $002F68
        tst.w   80(a4)                  ; 002F68
        bmi.s   $002F74                 ; 002F6C
        ori.b   #1, 49(a4)              ; 002F6E
        rts                             ; 002F74
