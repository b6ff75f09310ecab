; the routine at A0
        org     $00F26A
        jsr     (a0)                    ; 00F26A
