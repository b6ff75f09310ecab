; leave the shared state code: handler $00FD3A, the mark and the state routine
; cleared, then the third routine of the fighter's frame-hook table
        org     $00FD34
        move.l  #$0000FD3A, (a4)        ; 00FD34
        andi.b  #$FB, 224(a4)           ; 00FD3A mark cleared
        clr.l   308(a4)                 ; 00FD40 state routine
        movea.l 404(a4), a0             ; 00FD44 frame-hook table
        movea.l 8(a0), a0               ; 00FD48
        jsr     (a0)                    ; 00FD4C
