; ends the object at its next run when bit 7 of A5+$3180 is set
        org     $050020
        neg.b   (a0)                   ; 050020
        tst.b   $3180(a5)              ; 050022
        bpl.s   $050034                ; 050026
        move.b  #$FF, 212(a4)          ; 050028
        move.l  #$00002C2C, (a4)       ; 05002E
        rts                            ; 050034
