; scale bytes from the caller's table, speed + $350, angle + 2, then the
; polar step
        org     $05DCB0
        moveq   #0, d0                  ; 05DCB0
        move.b  104(a4), d0             ; 05DCB2
        move.w  #$00FF, d1              ; 05DCB6
        sub.b   0(a0,d0.w), d1          ; 05DCBA
        move.b  d1, 46(a4)              ; 05DCBE
        move.b  105(a4), d0             ; 05DCC2
        move.w  #$00FF, d1              ; 05DCC6
        sub.b   0(a0,d0.w), d1          ; 05DCCA
        move.b  d1, 47(a4)              ; 05DCCE
        addi.l  #$00000350, 80(a4)      ; 05DCD2
        move.l  80(a4), d0              ; 05DCDA
        addq.b  #2, 211(a4)             ; 05DCDE
        move.w  210(a4), d1             ; 05DCE2
        jsr     $2DB6.w                 ; 05DCE6 polar step
