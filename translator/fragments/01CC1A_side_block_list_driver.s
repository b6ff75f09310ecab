; Side-block list driver: every register saved, A1 := the side block of the
; record's side, then the list walker once (D7.w not negative, list at
; A0 + 3 + byte 2) or three times (lists at A0+3, A0+4, A0+5).
        org     $01CC1A
        movem.l d0-d7/a0-a6, -(a7)      ; 01CC1A
        lea     $2843(a5), a1           ; 01CC1E
        btst    #0, 368(a4)             ; 01CC22
        bne.s   $01CC2E                 ; 01CC28
        lea     $2854(a5), a1           ; 01CC2A
        tst.w   d7                      ; 01CC2E
        bmi.s   $01CCA0                 ; 01CC30
        lea     3(a0), a6               ; 01CC32
        moveq   #0, d7                  ; 01CC36
        move.b  2(a0), d7               ; 01CC38
        adda.w  d7, a6                  ; 01CC3C
        bsr.w   $01CC4A                 ; 01CC3E list walker
        movem.l (a7)+, d0-d7/a0-a6      ; 01CC42
        bra.s   $01CC9E                 ; 01CC46
