; ends the object at its next run when bit 7 of A5+$3180 is set
        org     $050020
        neg.b   (a0)                   ; 050020
        tst.b   $3180(a5)              ; 050022
        bmi.s   $05002A                ; 050026
        rts                            ; 050028
        st      212(a4)                ; 05002A
        move.l  #$00002C2C, (a4)       ; 05002E
        rts                            ; 050034
