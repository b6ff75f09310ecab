; failed test: the step ends; else the step test on step 0, the direction away otherwise
        org     $02844E
        bmi.w   $02834E                 ; 02844E
        tst.b   371(a4)                 ; 028452
        bne.s   $028476                 ; 028456
        bsr.w   $026796                 ; 028458
