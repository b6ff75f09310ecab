; table record read as code: D1 pushed, an OR into D3.b, a long compare whose flags the next
; shift replaces, a shift of the word below A0, then a word branch whose displacement is the
; next record's first word, to an odd address
        org     $2EFC88
        move.b  d1, -(a7)              ; 2EFC88
        ori.b   #$FA, d3               ; 2EFC8A
        cmp.l   d0, d0                 ; 2EFC8E
        asr.w   -(a0)                  ; 2EFC90
        .word   $6000                  ; 2EFC92 bra.w with the next record's first word
