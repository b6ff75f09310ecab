; Handler $0167E0 when the count before went negative; the horizontal step
; by obj_x_speed, then the vertical motion step.
        org     $0167D6
        bpl.w   $0167E0                 ; 0167D6
        move.l  #$000167E0, (a4)        ; 0167DA
        move.l  80(a4), d0              ; 0167E0 obj_x_speed
        add.l   d0, 24(a4)              ; 0167E4
        jsr     $002F34.l               ; 0167E8
