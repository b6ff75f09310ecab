; second jump: script $0006E790, x speed, height speed and gravity from +300 of the
; parameter block, the speed negated for a set facing bit; request from $0006E840
        org     $0105C0
        clr.l   d0                      ; 0105C0
        move.l  #$0006E790, 194(a4)     ; 0105C2
        move.l  300(a3), 80(a4)         ; 0105CA
        add.l   d0, 80(a4)              ; 0105D0
        move.l  304(a3), 88(a4)         ; 0105D4
        move.l  308(a3), 92(a4)         ; 0105DA
        btst    #0, 49(a4)              ; 0105E0
        beq.w   $0105EE                 ; 0105E6
        neg.l   80(a4)                  ; 0105EA
        lea     $0006E840.l, a0         ; 0105EE
        jsr     $014A1C.l               ; 0105F4
