; tail of the screen-x shrink correction: D0 += h + h/4 (h = half of $FF minus
; the shrink byte), stored as the record's screen x
        org     $004FE4
        add.w   d1, d0                  ; 004FE4
        lsr.w   #2, d1                  ; 004FE6
        add.w   d1, d0                  ; 004FE8
        move.w  d0, 36(a4)              ; 004FEA
        rts                             ; 004FEE
