; call of the routine whose address is in A0
        org     $00FE06
        jsr     (a0)                    ; 00FE06
