; table record read as code: D1 pushed as a long (the word $2F01 is also the displacement of the
; branch that ends the record before), an OR into D3.b, a long compare whose flags the next shift
; replaces, a shift of the word below A0, then a word branch whose displacement is the next
; record's first word, to an odd address
        org     $2EFCA0
        move.l  d1, -(a7)              ; 2EFCA0
        ori.b   #$0A, d3               ; 2EFCA2
        cmp.l   d0, d0                 ; 2EFCA6
        asr.w   -(a0)                  ; 2EFCA8
        .word   $6000,$2F01            ; 2EFCAA bra.w $2F2BAD
