; Time display: the long A5+$6754 in hundredths as minutes, seconds and
; hundredths, each counted into D7 in BCD by repeated subtraction.
        org     $056548
        filler  2                       ; 056548 the fragment starts at 05654A
        move.l  $6754(a5), d6           ; 05654A
        moveq   #0, d7                  ; 05654E
minutes:
        subi.l  #6000, d6               ; 056550
        bmi.s   minutes_done            ; 056556
        moveq   #1, d0                  ; 056558
        andi.b  #$EF, ccr               ; 05655A X := 0
        abcd    d0, d7                  ; 05655E
        bra.s   minutes                 ; 056560
minutes_done:
        addi.l  #6000, d6               ; 056562
        move.w  #$7191, d2              ; 056568
        move.b  #12, $6054(a5)          ; 05656C
        bsr.w   $0565C8                 ; 056572 two large digits
        moveq   #0, d7                  ; 056576
seconds:
        subi.l  #100, d6                ; 056578
        bmi.s   seconds_done            ; 05657E
        moveq   #1, d0                  ; 056580
        andi.b  #$EF, ccr               ; 056582
        abcd    d0, d7                  ; 056586
        bra.s   seconds                 ; 056588
seconds_done:
        addi.l  #100, d6                ; 05658A
        move.w  #$7251, d2              ; 056590
        move.b  #12, $6054(a5)          ; 056594
        bsr.w   $0565C8                 ; 05659A
        moveq   #0, d7                  ; 05659E
hundredths:
        subi.l  #1, d6                  ; 0565A0
        bmi.s   hundredths_done         ; 0565A6
        moveq   #1, d0                  ; 0565A8
        andi.b  #$EF, ccr               ; 0565AA
        abcd    d0, d7                  ; 0565AE
        bra.s   hundredths              ; 0565B0
hundredths_done:
        move.w  #$7311, d2              ; 0565B2
        move.b  #12, $6054(a5)          ; 0565B6
        bsr.w   $0565C8                 ; 0565BC
        move.b  #$FF, $6054(a5)         ; 0565C0
        rts                             ; 0565C6
