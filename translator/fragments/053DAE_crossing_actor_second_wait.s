; crossing actor: past x 800, the second random wait
        org     $053DAE
        move.w  #$FFFF, 46(a4)          ; 053DAE past x 800
        move.w  #30, 112(a4)            ; 053DB4
        move.w  #170, 114(a4)           ; 053DBA
        move.w  #32, 44(a4)             ; 053DC0
        jsr     $2B2C.w                 ; 053DC6 random byte
        andi.w  #$003F, d0              ; 053DCA
        addi.w  #60, d0                 ; 053DCE
        move.w  d0, 210(a4)             ; 053DD2
        move.l  #$00053DDC, (a4)        ; 053DD6
        subq.w  #1, 210(a4)             ; 053DDC second wait
        bmi.s   $053DE4                 ; 053DE0
        rts                             ; 053DE2
