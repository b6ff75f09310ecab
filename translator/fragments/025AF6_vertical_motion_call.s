; the vertical motion step
        org     $025AF6
        jsr     $2F34.w                 ; 025AF6
