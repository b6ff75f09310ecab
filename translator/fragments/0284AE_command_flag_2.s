; command flag 2
        org     $0284AE
        bchg    d0, -(a2)               ; 0284AE
        move.b  #2, 371(a4)             ; 0284B0
        rts                             ; 0284B6
