; effect placement: the pixel words of x, y and height from the parent's parent
        org     $0126E4
        move.w  24(a0), 24(a4)          ; 0126E4
        move.w  28(a0), 28(a4)          ; 0126EA
        move.w  32(a0), 32(a4)          ; 0126F0
        rts                             ; 0126F6
