; table record read as code: D1 pushed as a byte, an OR into D3.b, a long compare whose flags
; the next shift replaces, a shift of the word below A0, then a word branch whose displacement
; is the next record's first word, to an odd address
        org     $2EFBE0
        move.b  d1, -(a7)              ; 2EFBE0
        ori.b   #$8C, d3               ; 2EFBE2
        cmp.l   d0, d0                 ; 2EFBE6
        asr.w   -(a0)                  ; 2EFBE8
        .word   $6000,$1F01            ; 2EFBEA bra.w $2F1AED
