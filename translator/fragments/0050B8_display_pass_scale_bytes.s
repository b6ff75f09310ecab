; display pass: the scale bytes of a record drawn without positioning, or the
; positioning call
        org     $0050B8
        move.b  46(a4), $6048(a5)       ; 0050B8
        move.b  47(a4), $604A(a5)       ; 0050BE
        bra.s   $005102                 ; 0050C4
        bsr.w   $004F72                 ; 0050C6 position relative to the layer
