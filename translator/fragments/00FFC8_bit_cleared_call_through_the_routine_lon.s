; bit cleared, call through the routine long at A0+8
        org     $00FFC8
        bclr    d0, (a4)                ; 00FFC8
        movea.l 8(a0), a0               ; 00FFCA
        jsr     (a0)                    ; 00FFCE
