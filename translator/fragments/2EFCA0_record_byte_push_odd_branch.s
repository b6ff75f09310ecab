; table record read as code: D1 pushed as a byte, an OR into D3.b, a shift of the word
; below A0, then a branch to an odd address
        org     $2EFCA0
        move.b  d1, -(a7)              ; 2EFCA0
        .word   $0003,$0000            ; 2EFCA2 ori.b #0,d3
        asr.w   -(a0)                  ; 2EFCA6
        .word   $6000,$2F03            ; 2EFCA8 bra.w $2F2BAD
