; restarting flyer: wait, then restart at the left edge and take the first vertical step
        org     $053C08
        subq.w  #1, 210(a4)             ; 053C08
        bmi.s   $053C10                 ; 053C0C
        rts                             ; 053C0E
        move.w  $31CA(a5), 28(a4)       ; 053C10
        addi.w  #74, 28(a4)             ; 053C16
        move.w  #$FFF0, 24(a4)          ; 053C1C
        move.w  #45, 32(a4)             ; 053C22
        move.l  #$00038000, 80(a4)      ; 053C28
        move.l  #$00010000, 88(a4)      ; 053C30
        move.l  #$00001B00, 92(a4)      ; 053C38
        move.l  #$00053C46, (a4)        ; 053C40
        jsr     $2F34.w                 ; 053C46
