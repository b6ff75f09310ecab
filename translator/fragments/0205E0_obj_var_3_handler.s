; obj_var_a := 3 and handler $0205EC, whose first decrement follows
        org     $0205E0
        move.w  #3, 210(a4)            ; 0205E0
        move.l  #$000205EC, (a4)       ; 0205E6
        subq.w  #1, 210(a4)            ; 0205EC
        bmi.s   $0205F4                ; 0205F0
        rts                            ; 0205F2
        move.b  #$FF, 58(a4)           ; 0205F4
        move.l  #$00020602, (a4)       ; 0205FA
        rts                            ; 020600
