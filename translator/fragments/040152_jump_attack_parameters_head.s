; jump attack: the kept request words and the move bytes before the
; parameters by strength
        org     $040152
        move.w  #$0163, 444(a4)         ; 040152
        move.w  #$04DB, 446(a4)         ; 040158
        move.b  #3, 440(a4)             ; 04015E
