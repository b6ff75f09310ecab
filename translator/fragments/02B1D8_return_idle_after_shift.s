; return to idle after a shift of D6
        org     $02B1D8
        lsl.l   d7, d6                 ; 02B1D8
        jmp     $1ADE2.l               ; 02B1DA
