; command path: a running command goes on; else the request of the opponent's
; move unless a command list is due (bit 6 of byte +372 clear, bit 1 of byte
; +224 set), which the decision step at $025E0C takes
        org     $025DA4
        tst.b   371(a4)                 ; 025DA4
        bmi.w   $025EBE                 ; 025DA8
        bclr    #5, 372(a4)             ; 025DAC
        btst    #6, 372(a4)             ; 025DB2
        bne.s   $025DC4                 ; 025DB8
        btst    #1, 224(a4)             ; 025DBA
        beq.s   $025DC4                 ; 025DC0
        bra.s   $025E0C                 ; 025DC2
        move.w  d0, -(a7)               ; 025DC4
        bsr.w   $026DD0                 ; 025DC6 nearest opposing object
