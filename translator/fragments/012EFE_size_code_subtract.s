; Copies the attribute byte into the other record, takes the size code of
; the word at +312 and lowers the other record's byte +292 by it.
        org     $012EFC
        filler  2                       ; 012EFC the code starts at 012EFE
        move.b  241(a4), 292(a3)        ; 012EFE
        lea     312(a4), a0             ; 012F04
        jsr     $012F40(pc)             ; 012F08 size code into d0
        nop                             ; 012F0C
        sub.b   d0, 292(a3)             ; 012F0E
        rts                             ; 012F12
