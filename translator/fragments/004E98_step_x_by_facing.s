; motion step: x += the step's word, mirrored by the facing; the next 6-byte step
        org     $004E98
        move.w  2(a0), d0               ; 004E98
        btst    #0, 49(a4)              ; 004E9C
        beq.s   $004EA6                 ; 004EA2
        neg.w   d0                      ; 004EA4
        add.w   d0, 24(a4)              ; 004EA6
        addq.l  #6, a0                  ; 004EAA
        rts                             ; 004EAC
