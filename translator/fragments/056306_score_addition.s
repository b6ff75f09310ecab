; the counter just added cleared; the amount added to the score unless the
; score has passed $0999998F, which caps it and clears the four numbers
        org     $056306
        clr.l   (a0)                    ; 056306
        movea.l $686A(a5), a0           ; 056308 the amount
        addq.l  #4, a0                  ; 05630C
        movea.l $686E(a5), a1           ; 05630E the score
        cmpi.l  #$0999998F, (a1)        ; 056312
        bhi.w   $05632A                 ; 056318
        addq.l  #4, a1                  ; 05631C
        moveq   #3, d0                  ; 05631E
        jsr     $003062.l               ; 056320 BCD addition
        clr.l   (a0)                    ; 056326
        rts                             ; 056328
        move.l  #$09999990, (a1)        ; 05632A cap
        movea.l $685E(a5), a0           ; 056330
        clr.l   (a0)                    ; 056334
        movea.l $6862(a5), a0           ; 056336
        clr.l   (a0)                    ; 05633A
        movea.l $6866(a5), a0           ; 05633C
        clr.l   (a0)                    ; 056340
        movea.l $686A(a5), a0           ; 056342
        clr.l   (a0)                    ; 056346
        rts                             ; 056348
