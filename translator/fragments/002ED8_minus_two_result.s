; Result -2.
        org     $002ED8
        moveq   #-2, d0                 ; 002ED8
        rts                             ; 002EDA
