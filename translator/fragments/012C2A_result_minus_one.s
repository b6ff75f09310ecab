; Result -1 for the caller.
        org     $012C2A
        moveq   #-1, d0                 ; 012C2A
        tst.l   d0                      ; 012C2C
        rts                             ; 012C2E
