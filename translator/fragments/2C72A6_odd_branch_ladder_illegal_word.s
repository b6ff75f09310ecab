; data read as code: a ladder of branches on the flags to odd addresses, then a branch onto
; an illegal opcode
        org     $2C72A6
        .word   $6500,$0033            ; 2C72A6 bcs.w $2C72DB
        .word   $6900,$0041            ; 2C72AA bvs.w $2C72ED
        .word   $6700,$0051            ; 2C72AE beq.w $2C7301
        .word   $6B00,$005F            ; 2C72B2 bmi.w $2C7313
        .word   $6D00,$0097            ; 2C72B6 blt.w $2C734F
        .word   $6200,$0099            ; 2C72BA bhi.w $2C7355
        .word   $6600,$0097            ; 2C72BE bne.w $2C7357
        .word   $6A00,$009B            ; 2C72C2 bpl.w $2C735F
        .word   $6C00,$009F            ; 2C72C6 bge.w $2C7367
        .word   $6E00,$00AF            ; 2C72CA bgt.w $2C737B
        .word   $6F00,$00D5            ; 2C72CE ble.w $2C73A5
        bra.w   $2C73B8                ; 2C72D2
        filler  226                    ; 2C72D6
        .word   $4AFC                  ; 2C73B8 illegal
