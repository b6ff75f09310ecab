; frame event: turn round and skip this step from the next frame on
        org     $0468CE
        tst.b   125(a4)                 ; 0468CE
        bpl.w   $0468E2                 ; 0468D2
        eori.b  #1, 49(a4)              ; 0468D6
        move.l  #$000468E2, (a4)        ; 0468DC
