; table record read as code: an OR into D3.b, a shift of the word below A0, then a word branch
; to an odd address
        org     $2EBDAC
        ori.b   #$6B, d3               ; 2EBDAC
        asr.w   -(a0)                  ; 2EBDB0
        .word   $6000,$B605            ; 2EBDB2 bra.w $2E73B9
