; table record read as code: D1 pushed, an OR into D3.b, a long compare whose flags the next
; shift replaces, a shift of the word below A0, then a word branch whose displacement is the
; next record's first word, to an odd address
        org     $2EFBC8
        move.b  d1, -(a7)              ; 2EFBC8
        ori.b   #$7C, d3               ; 2EFBCA
        cmp.l   d0, d0                 ; 2EFBCE
        asr.w   -(a0)                  ; 2EFBD0
        .word   $6000                  ; 2EFBD2 bra.w with the next record's first word
