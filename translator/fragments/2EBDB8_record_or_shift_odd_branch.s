; table record read as code: an OR into D3.b, a shift of the word below A0, then a branch
; to an odd address
        org     $2EBDB8
        .word   $0003,$0073            ; 2EBDB8 ori.b #$73,d3
        asr.w   -(a0)                  ; 2EBDBC
        .word   $6000,$B605            ; 2EBDBE bra.w $2E73C5
