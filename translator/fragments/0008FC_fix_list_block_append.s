; append the command block $0009AE to the system ROM's fix-layer list
; under its lock, then wait for the vertical blank
        org     $0008FC
        addq.b  #1, $10FDC2.l           ; 0008FC
        movea.l $10FDBE.l, a0           ; 000902
        move.l  #$000009AE, (a0)+       ; 000908
