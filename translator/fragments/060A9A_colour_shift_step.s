; colour shift step: the step count into the fade words (the first one
; negated), then palette $FE of the banked palette data into palette $FF
        org     $060A9A
        addq.w  #1, 212(a4)             ; 060A9A
        move.w  212(a4), d0             ; 060A9E
        move.w  d0, $592C(a5)           ; 060AA2
        move.w  d0, $592E(a5)           ; 060AA6
        neg.w   d0                      ; 060AAA
        move.w  d0, $592A(a5)           ; 060AAC
        move.w  #$00FE, d1              ; 060AB0
        move.w  #$00FF, d2              ; 060AB4
        move.w  #0, d3                  ; 060AB8
        jsr     $460E.w                 ; 060ABC palette copy
