; table record read as code: D1 pushed as a byte, an OR into D3.b, a long compare whose flags
; the next shift replaces, a shift of the word below A0, then a word branch whose displacement
; is the next record's first word, to an odd address
        org     $2EFBD4
        move.b  d1, -(a7)              ; 2EFBD4
        ori.b   #$84, d3               ; 2EFBD6
        cmp.l   d0, d0                 ; 2EFBDA
        asr.w   -(a0)                  ; 2EFBDC
        .word   $6000,$1F01            ; 2EFBDE bra.w $2F1AE1
