; table record read as code: D1 pushed as a long, an OR into D3.b, a long compare whose flags
; the next shift replaces, a shift of the word below A0, then a word branch whose displacement
; is the next record's first word, to an odd address
        org     $2EFD54
        move.l  d1, -(a7)              ; 2EFD54
        ori.b   #$80, d3               ; 2EFD56
        cmp.l   d0, d0                 ; 2EFD5A
        asr.w   -(a0)                  ; 2EFD5C
        .word   $6000,$2F01            ; 2EFD5E bra.w $2F2C61
