; N set from the test before: the step ends; else the event test, or the direction towards the other fighter
        org     $0280F8
        bmi.s   $02812C                 ; 0280F8
        tst.b   371(a4)                 ; 0280FA
        bne.s   $02811E                 ; 0280FE
        bsr.w   $026796                 ; 028100
