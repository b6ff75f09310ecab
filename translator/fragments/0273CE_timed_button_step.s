; timed button step of the computer side's actions: the hold count runs down with buttons
; $70 held; when it runs out (or byte +232 is $80) the step ends, the caller's return is
; dropped and the next step is fetched at $025E30 in the same frame
        org     $0273CE
        subq.w  #1, 354(a4)             ; 0273CE
        bmi.s   $0273DC                 ; 0273D2
        cmpi.b  #$80, 232(a4)           ; 0273D4
        bne.s   $0273F2                 ; 0273DA
        subq.b  #1, 366(a4)             ; 0273DC
        clr.b   371(a4)                 ; 0273E0
        clr.w   354(a4)                 ; 0273E4
        tst.l   (a7)+                   ; 0273E8
        clr.b   $5AED(a5)               ; 0273EA
        bra.w   $025E30                 ; 0273EE
        move.b  #$70, (a6)              ; 0273F2
        rts                             ; 0273F6
