; prints the text at $073982 at the cell address $71C4
        org     $01DBDC
        filler  2                      ; 01DBDC the code starts at 01DBDE
        move.w  #$71C4, d2             ; 01DBDE
        lea     $73982.l, a0           ; 01DBE2
        jsr     $66DC.w                ; 01DBE8
