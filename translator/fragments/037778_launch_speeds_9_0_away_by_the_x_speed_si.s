; launch speeds 9.0 away by the x speed sign, animation of the fourth variant
        org     $037778
        move.l  #$00090000, d0          ; 037778
        tst.b   80(a4)                  ; 03777E
        bpl.w   $037788                 ; 037782
        neg.l   d0                      ; 037786
        move.l  d0, 80(a4)              ; 037788
        move.l  #$FFF70000, 88(a4)      ; 03778C
        move.w  216(a4), 114(a4)        ; 037794
        jsr     $4D50.l                 ; 03779A
