; handler change, vertical motion step
        org     $053A00
        move.l  #$00053A06, (a4)        ; 053A00
        jsr     $2F34.w                 ; 053A06
