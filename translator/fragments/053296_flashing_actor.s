; flashing actor: variant from byte +196, wait for the hold, variant from byte +195, count, blink
        org     $053296
        move.l  #$000532AE, (a4)        ; 053296
        move.w  #600, 210(a4)           ; 05329C
        move.b  196(a4), 115(a4)        ; 0532A2
        bclr    #7, 124(a4)             ; 0532A8
        tst.b   124(a4)                 ; 0532AE
        bpl.s   $0532CC                 ; 0532B2
        move.l  #$000532C6, (a4)        ; 0532B4
        move.w  #300, 210(a4)           ; 0532BA
        move.b  195(a4), 115(a4)        ; 0532C0
        subq.w  #1, 210(a4)             ; 0532C6
        bmi.s   $053296                 ; 0532CA
        eori.b  #1, 48(a4)              ; 0532CC
        bra.w   $052AB0                 ; 0532D2
