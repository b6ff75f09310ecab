; child start: the parent's reaction flags kept, variant $74, then the hold test at $057F18 at once
        org     $058144
        movea.l 132(a4), a0             ; 058144
        move.b  209(a0), 208(a4)        ; 058148
        move.w  #$74, 114(a4)           ; 05814E
        andi.b  #$7F, 124(a4)           ; 058154
        move.l  #$00057F18, (a4)        ; 05815A
        bra.w   $057F18                 ; 058160
