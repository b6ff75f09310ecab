; attack selection; then on its Z the voice choice at $00F7EE, or the
; horizontal step and the vertical motion step
        org     $00FEF2
        bsr.w   $01084C                 ; 00FEF2 (its displacement word at $00FEF4 reads BCHG D4,(A0)+)
        nop                             ; 00FEF6
        bne.w   $00F7EE                 ; 00FEF8
        move.l  80(a4), d0              ; 00FEFC
