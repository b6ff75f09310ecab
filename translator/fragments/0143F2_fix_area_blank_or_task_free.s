; fix-area eraser: the task ends on bit 7 of side_flags_a, else the blank tile
; over the area at the cell address in +212
        org     $0143F2
        tst.b   $283A(a5)               ; 0143F2
        bmi.w   $0143C8                 ; 0143F6
        move.w  212(a4), d0             ; 0143FA
        moveq   #10, d1                 ; 0143FE
        moveq   #2, d2                  ; 014400
        jsr     $006362.l               ; 014402 returns to 014408
