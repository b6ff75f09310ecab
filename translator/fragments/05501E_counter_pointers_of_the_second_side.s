; counter pointers of the second side when bit 0 of A5+$678D is set
        org     $05501E
        btst    #0, $678D(a5)           ; 05501E
        beq.s   $05504E                 ; 055024
        move.l  #$0010E77C, $685E(a5)   ; 055026
        move.l  #$0010E778, $6862(a5)   ; 05502E
        move.l  #$0010E780, $6866(a5)   ; 055036
        move.l  #$0010E858, $686A(a5)   ; 05503E
        move.l  #$0010DAE0, $686E(a5)   ; 055046
        rts                             ; 05504E
