; banked data read as code: a byte copy, an OR into D2.b, a long read below
; A0 and a jump to $2020 above the stack pointer
        org     $2BF08A
        move.b  d1, d0                  ; 2BF08A
        ori.b   #$99, d2                ; 2BF08C
        move.l  -(a0), d0               ; 2BF090
        jmp     $2020(a7)               ; 2BF092
