; Display request jump; two words on, the switch to the handler kept in the
; record's second handler slot.
        org     $01A704
        filler  2                       ; 01A704 the fragment starts at 01A706
        jmp     $005152.l               ; 01A706
        move.l  288(a4), (a4)           ; 01A70C handler from slot b
        clr.l   288(a4)                 ; 01A710
        movea.l (a4), a0                ; 01A714
        jmp     (a0)                    ; 01A716
