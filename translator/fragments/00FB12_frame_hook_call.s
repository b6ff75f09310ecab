; the routine at +8 of the frame-hook table at A0
        org     $00FB12
        movea.l 8(a0), a0               ; 00FB12
        jsr     (a0)                    ; 00FB16
