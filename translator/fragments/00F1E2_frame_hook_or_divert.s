; after the table call: Z set calls the routine at +4 of the frame hook
; table, Z clear diverts the move at $00F930
        org     $00F1E2
        bne.w   $00F930                 ; 00F1E2 (its displacement word reads MOVEP.L $206C(A4),D3 from $00F1E4)
        movea.l 404(a4), a0             ; 00F1E6
        movea.l 4(a0), a0               ; 00F1EA
        jsr     (a0)                    ; 00F1EE
