; countdown, then the colour-list animation from step 7 down
        org     $00DD44
        subq.w  #1, 210(a4)             ; 00DD44
        bpl.s   $00DDA2                 ; 00DD48
        move.l  #$0000DD56, (a4)        ; 00DD4A
        move.w  #7, 210(a4)             ; 00DD50
