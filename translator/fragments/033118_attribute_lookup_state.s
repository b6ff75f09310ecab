; Handler $03311E: the per-action attribute lookup.
        org     $033118
        move.l  #$0003311E, (a4)        ; 033118
        jsr     $012CB0.l               ; 03311E
