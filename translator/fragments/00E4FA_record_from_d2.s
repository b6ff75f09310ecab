; A4 := D2.
        org     $00E4FA
        movea.l d2, a4                  ; 00E4FA
        rts                             ; 00E4FC
