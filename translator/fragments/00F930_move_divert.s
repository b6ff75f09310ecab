; move divert: the current handler kept, then the move routine at +408
        org     $00F930
        move.l  (a4), 454(a4)           ; 00F930
        movea.l 408(a4), a0             ; 00F934
        jmp     (a0)                    ; 00F938
        jsr     $00013F66.l             ; 00F93A
