; sums the fourteen bytes from $10DAC6 and compares the sum with the word after them
        org     $001D8A
        moveq   #0, d0                 ; 001D8A
        moveq   #0, d1                 ; 001D8C
        lea     $10DAC6.l, a0          ; 001D8E
        move.b  (a0)+, d0              ; 001D94
        move.b  (a0)+, d1              ; 001D96
        add.w   d1, d0                 ; 001D98
        move.b  (a0)+, d1              ; 001D9A
        add.w   d1, d0                 ; 001D9C
        move.b  (a0)+, d1              ; 001D9E
        add.w   d1, d0                 ; 001DA0
        move.b  (a0)+, d1              ; 001DA2
        add.w   d1, d0                 ; 001DA4
        move.b  (a0)+, d1              ; 001DA6
        add.w   d1, d0                 ; 001DA8
        move.b  (a0)+, d1              ; 001DAA
        add.w   d1, d0                 ; 001DAC
        move.b  (a0)+, d1              ; 001DAE
        add.w   d1, d0                 ; 001DB0
        move.b  (a0)+, d1              ; 001DB2
        add.w   d1, d0                 ; 001DB4
        move.b  (a0)+, d1              ; 001DB6
        add.w   d1, d0                 ; 001DB8
        move.b  (a0)+, d1              ; 001DBA
        add.w   d1, d0                 ; 001DBC
        move.b  (a0)+, d1              ; 001DBE
        add.w   d1, d0                 ; 001DC0
        move.b  (a0)+, d1              ; 001DC2
        add.w   d1, d0                 ; 001DC4
        move.b  (a0)+, d1              ; 001DC6
        add.w   d1, d0                 ; 001DC8
        cmp.w   (a0), d0               ; 001DCA check word
        rts                            ; 001DCC
