; Launch test: with bit 7 of byte +225 set and byte +227 not negative, a
; launch; otherwise the motion step with the landing test.
        org     $032C2C
        move.l  #$00032C32, (a4)        ; 032C2C
        tst.b   225(a4)                 ; 032C32
        bpl.w   motion                  ; 032C36
        tst.b   227(a4)                 ; 032C3A
        bpl.w   $032C8C                 ; 032C3E
        move.l  #$00032C48, (a4)        ; 032C42
motion:
        move.l  80(a4), d0              ; 032C48
        add.l   d0, 24(a4)              ; 032C4C
        move.l  88(a4), d0              ; 032C50
        add.l   d0, 32(a4)              ; 032C54
        bpl.w   $03261A                 ; 032C58
        jsr     $010C04.l               ; 032C5C landing
