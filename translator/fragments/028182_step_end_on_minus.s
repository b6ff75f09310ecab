; on N: the command step ends (hold and state cleared, one command fewer)
        org     $028182
        bmi.s   $028186                 ; 028182
        rts                             ; 028184
        clr.b   371(a4)                 ; 028186
        clr.b   372(a4)                 ; 02818A
        subq.b  #1, 366(a4)             ; 02818E
        rts                             ; 028192
