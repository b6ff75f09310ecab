; end of the speed store before the facing test ($0050, the displacement 80),
; then facing bit 0 set starts the basic state at $00F314
        org     $00FA82
        .word   $0050                   ; 00FA82 from here: ori.w #$082C, (a0)
        btst    #0, 49(a4)              ; 00FA84 from $00FA86: ori.b #$31, d0
        bne.w   $00F314                 ; 00FA8A
