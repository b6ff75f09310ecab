; a command found: to the mark clearing at $00F93A; otherwise hook call 0
        org     $00F34E
        bne.w   $00F93A                 ; 00F34E
        movea.l 404(a4), a0             ; 00F352
        movea.l (a0), a0                ; 00F356
        jsr     (a0)                    ; 00F358
