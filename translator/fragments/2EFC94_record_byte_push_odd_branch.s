; table record read as code: D1 pushed as a byte, an OR into D3.b, a long compare whose flags
; the next shift replaces, a shift of the word below A0, then a word branch whose displacement
; is the next record's first word (a long push of D1), to an odd address
        org     $2EFC94
        move.b  d1, -(a7)              ; 2EFC94
        ori.b   #$02, d3               ; 2EFC96
        cmp.l   d0, d0                 ; 2EFC9A
        asr.w   -(a0)                  ; 2EFC9C
        .word   $6000,$2F01            ; 2EFC9E bra.w $2F2BA1
