; full scale, action 30 variant 170, display key 32, random byte
        org     $053DAE
        move.w  #$FFFF, 46(a4)          ; 053DAE
        move.w  #30, 112(a4)            ; 053DB4
        move.w  #170, 114(a4)           ; 053DBA
        move.w  #32, 44(a4)             ; 053DC0
        jsr     $2B2C.w                 ; 053DC6
