; state routine $00FD3A, handler $00FDF4: bit 2 of +224 and the state routine
; cleared, the call of the routine at offset 8 of the hook table
        org     $00FDE6
        move.l  #$0000FD3A, 308(a4)     ; 00FDE6
        move.l  #$0000FDF4, (a4)        ; 00FDEE
        andi.b  #$FB, 224(a4)           ; 00FDF4
        clr.l   308(a4)                 ; 00FDFA
        movea.l 404(a4), a0             ; 00FDFE hook table
        movea.l 8(a0), a0               ; 00FE02
        jsr     (a0)                    ; 00FE06
