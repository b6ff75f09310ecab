; fight frame: the second side's command generator when the game drives it, then
; the side hooks or, with bit 7 of A5+$283D, the frame record's set-up
        org     $01F2FE
        jsr     $025CE6.l               ; 01F2FE first side's commands
        lea     $300(a5), a4            ; 01F304
        tst.b   $470(a5)                ; 01F308
        bpl.s   $01F318                 ; 01F30C
        lea     $5A9A(a5), a6           ; 01F30E
        jsr     $025CE6.l               ; 01F312
        tst.b   $283D(a5)               ; 01F318
        bmi.s   $01F350                 ; 01F31C
        movea.l $6764(a5), a0           ; 01F31E
        jsr     (a0)                    ; 01F322
        movea.l $6768(a5), a0           ; 01F324
        jsr     (a0)                    ; 01F328
