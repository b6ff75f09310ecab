; Handler $013DDE: wait for the held animation frame, then resume the kept handler
; (obj_handler_slot_a, +54) at $011294; until then the animation step at $011228.
        org     $013DD8
        move.l  #$00013DDE, (a4)        ; 013DD8
        tst.b   124(a4)                 ; 013DDE
        bmi.w   $011294                 ; 013DE2
        bra.w   $011228                 ; 013DE6
