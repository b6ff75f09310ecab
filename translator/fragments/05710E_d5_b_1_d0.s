; D5.b += 1 when D0.b equals one of the three bytes at A3
        org     $05710C
        filler  2                      ; 05710C the code starts at 05710E
        cmp.b   (a3), d0               ; 05710E
        beq.s   $057120                ; 057110
        cmp.b   1(a3), d0              ; 057112
        beq.s   $057120                ; 057116
        cmp.b   2(a3), d0              ; 057118
        beq.s   $057120                ; 05711C
        rts                            ; 05711E
        addq.b  #1, d5                 ; 057120
        rts                            ; 057122
