; the last word of the instruction before, then the child's parameters: key + 8,
; action, obj_var_d, offsets -48 and 0, and the spawn
        org     $02AB4C
        .word   $0694                   ; 02AB4C from here: addi.l #$4E71322C, (a4)
        nop                             ; 02AB4E
        move.w  44(a4), d1              ; 02AB50
        addq.w  #8, d1                  ; 02AB54
        move.w  112(a4), d2             ; 02AB56
        move.w  216(a4), d3             ; 02AB5A
        move.w  #$FFD0, d5              ; 02AB5E
        move.w  #0, d6                  ; 02AB62
        jsr     $01A7CA.l               ; 02AB66
