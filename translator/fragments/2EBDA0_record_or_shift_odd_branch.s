; table record read as code: an OR into D3.b, a shift of the word below A0,
; then a word branch to an odd address
        org     $2EBDA0
        ori.b   #$63, d3                ; 2EBDA0
        asr.w   -(a0)                   ; 2EBDA4
        .word   $6000,$B605             ; 2EBDA6 bra.w $2E73AD
