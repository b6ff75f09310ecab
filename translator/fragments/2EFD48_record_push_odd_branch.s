; table record read as code: D1 pushed, an OR into D3.b, a long compare whose flags the next
; shift replaces, a shift of the word below A0, then a word branch whose displacement is the
; next record's first word, to an odd address
        org     $2EFD48
        move.l  d1, -(a7)              ; 2EFD48
        ori.b   #$78, d3               ; 2EFD4A
        cmp.l   d0, d0                 ; 2EFD4E
        asr.w   -(a0)                  ; 2EFD50
        .word   $6000                  ; 2EFD52 bra.w with the next record's first word
