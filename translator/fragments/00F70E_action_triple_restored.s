; the action kept in the work bytes restored unless D1.b names the same
; variant, then the end of a move
        org     $00F70E
        cmp.b   211(a4), d1             ; 00F70E
        beq.w   $00F954                 ; 00F712
        move.b  210(a4), 239(a4)        ; 00F716
        move.b  211(a4), 238(a4)        ; 00F71C
        move.w  212(a4), 114(a4)        ; 00F722
