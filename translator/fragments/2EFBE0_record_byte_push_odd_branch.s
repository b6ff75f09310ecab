; table record read as code: D1 pushed as a byte, an OR into D3.b, a shift of the word
; below A0, then a branch to an odd address
        org     $2EFBE0
        move.b  d1, -(a7)              ; 2EFBE0
        .word   $0003,$0000            ; 2EFBE2 ori.b #0,d3
        asr.w   -(a0)                  ; 2EFBE6
        .word   $6000,$1F03            ; 2EFBE8 bra.w $2F1AED
