; scene object set-up at (200, 176), action 26
        org     $061034
        move.b  $5D0(a5), 218(a4)      ; 061034
        move.b  #4, 48(a4)             ; 06103A
        move.b  #1, 49(a4)             ; 061040
        move.w  #$0500, 44(a4)         ; 061046
        move.w  #26, 112(a4)           ; 06104C
        clr.w   114(a4)                ; 061052
        move.w  #200, 24(a4)           ; 061056
        move.w  #176, 28(a4)           ; 06105C
        bra.w   $05EDEE                ; 061062
