; scene hand-over: the frame record's set-up with A4 saved when bit 7 of the
; byte A5+$283D is set, else the routines whose addresses are kept at A5+$6764
; and A5+$6768
        org     $01F9DC
        filler  2                       ; 01F9DC
        tst.b   $283D(a5)               ; 01F9DE
        bmi.s   $01F9F0                 ; 01F9E2
        movea.l $6764(a5), a0           ; 01F9E4
        jsr     (a0)                    ; 01F9E8
        movea.l $6768(a5), a0           ; 01F9EA
        jsr     (a0)                    ; 01F9EE
        movem.l a4, -(a7)               ; 01F9F0
        lea     $500(a5), a4            ; 01F9F4 frame record
        bsr.w   $020052                 ; 01F9F8
        movem.l (a7)+, a4               ; 01F9FC
        rts                             ; 01FA00
