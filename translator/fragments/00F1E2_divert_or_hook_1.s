; on the hook's Z: the divert into the move at +408, or hook 1
        org     $00F1E2
        bne.w   $00F930                 ; 00F1E2 from $00F1E4: movep.l $206C(a4), d3
        movea.l 404(a4), a0             ; 00F1E6 from $00F1E8: bclr d0, (a4)
        movea.l 4(a0), a0               ; 00F1EA
        jsr     (a0)                    ; 00F1EE
