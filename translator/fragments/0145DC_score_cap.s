; score sum above the cap: the score is held at 9999990
        org     $0145DC
        move.l  #$09999990, (a1)        ; 0145DC
        rts                             ; 0145E2
