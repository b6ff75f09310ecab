; spiral step: the x speed grows by $350, the direction turns by 2, then the
; scaled motion step
        org     $00E148
        addi.l  #$00000350, 80(a4)      ; 00E148 spiral step
        move.l  80(a4), d0              ; 00E150
        addq.b  #2, 211(a4)             ; 00E154
        move.w  210(a4), d1             ; 00E158
        jsr     $2DB6.w                 ; 00E15C
