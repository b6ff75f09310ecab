; Landed: obj_action_param (+114) from word 6 of the state's script, then the animation step.
        org     $0367AE
        movea.l 194(a4), a0             ; 0367AE
        move.w  6(a0), 114(a4)          ; 0367B2
        jsr     $004D50.l               ; 0367B8 animation step
