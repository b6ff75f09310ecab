; call of the routine at the long +8 of the frame hook table
        org     $00FF3A
        movea.l 404(a4), a0             ; 00FF3A
        movea.l 8(a0), a0               ; 00FF3E
        jsr     (a0)                    ; 00FF42
