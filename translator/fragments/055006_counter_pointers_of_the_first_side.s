; counter pointers of the first side (the last three longs)
        org     $055006
        move.l  #$0010E774, $6866(a5)   ; 055006
        move.l  #$0010E854, $686A(a5)   ; 05500E
        move.l  #$0010DADC, $686E(a5)   ; 055016 its displacement word reads from $05501C as BVC.S $05508C
