; follower start: copy of the parent's reaction flags, variant 99, then the hold test at $057F18
        org     $057F7A
        movea.l 132(a4), a0             ; 057F7A
        move.b  209(a0), 208(a4)        ; 057F7E
        move.w  #99, 114(a4)            ; 057F84
        andi.b  #$7F, 124(a4)           ; 057F8A
        move.l  #$00057F18, (a4)        ; 057F90
        bra.s   $057F18                 ; 057F96
