; the step count taken and cleared, half of word +356 kept; unless the count was 4 the caller is abandoned and the next step chosen at $025E38
        org     $0285F6
        move.b  366(a4), d0             ; 0285F6
        clr.b   366(a4)                 ; 0285FA
        move.w  356(a4), d1             ; 0285FE
        lsr.w   #1, d1                  ; 028602
        move.w  d1, $6824(a5)           ; 028604
        move.b  $5AEC(a5), $5AED(a5)    ; 028608
        cmpi.b  #4, d0                  ; 02860E
        bne.s   $028616                 ; 028612
        rts                             ; 028614
        tst.l   (a7)+                   ; 028616
        bra.w   $025E38                 ; 028618
