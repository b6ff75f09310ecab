; the vertical motion step
        org     $025574
        jsr     $2F34.w                 ; 025574
