; sums the eight bytes from $10DAC6 and compares the sum with the word after them
        org     $001DCC
        filler  2                      ; 001DCC the code starts at 001DCE
        moveq   #0, d0                 ; 001DCE
        moveq   #0, d1                 ; 001DD0
        lea     $10DAC6.l, a0          ; 001DD2
        move.b  (a0)+, d0              ; 001DD8
        move.b  (a0)+, d1              ; 001DDA
        add.w   d1, d0                 ; 001DDC
        move.b  (a0)+, d1              ; 001DDE
        add.w   d1, d0                 ; 001DE0
        move.b  (a0)+, d1              ; 001DE2
        add.w   d1, d0                 ; 001DE4
        move.b  (a0)+, d1              ; 001DE6
        add.w   d1, d0                 ; 001DE8
        move.b  (a0)+, d1              ; 001DEA
        add.w   d1, d0                 ; 001DEC
        move.b  (a0)+, d1              ; 001DEE
        add.w   d1, d0                 ; 001DF0
        move.b  (a0)+, d1              ; 001DF2
        add.w   d1, d0                 ; 001DF4
        cmp.w   (a0), d0               ; 001DF6
        rts                            ; 001DF8
