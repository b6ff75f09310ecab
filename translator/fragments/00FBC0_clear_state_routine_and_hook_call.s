; no state routine, then the routine of the frame hook (long 8 of its table)
        org     $00FBC0
        clr.l   308(a4)                 ; 00FBC0
        movea.l 404(a4), a0             ; 00FBC4
        movea.l 8(a0), a0               ; 00FBC8
        jsr     (a0)                    ; 00FBCC returns to 00FBCE
