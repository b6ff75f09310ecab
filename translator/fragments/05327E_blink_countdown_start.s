; Start of the blinking prop's countdown: variant 145, obj_var_a (+210) := 60, handler $053290,
; whose step counts obj_var_a down and, while it stays non-negative, goes to the blink tail.
        org     $05327E
        move.w  #$91, 114(a4)           ; 05327E
        move.w  #60, 210(a4)            ; 053284
        move.l  #$00053290, (a4)        ; 05328A
        subq.w  #1, 210(a4)             ; 053290
        bpl.s   $0532CC                 ; 053294 blink tail
