; timer, then palette override $FD for two frames
        org     $0212E4
        subq.w  #1, 210(a4)             ; 0212E4
        bmi.s   $0212EC                 ; 0212E8
        rts                             ; 0212EA
        move.b  #$FD, 58(a4)            ; 0212EC
        move.w  #2, 210(a4)             ; 0212F2
        move.l  #$000212FE, (a4)        ; 0212F8
