; two table records read as code: each pushes D1 as a long, ORs into D3.b, compares (flags only)
; and shifts the word below A0; the first ends in a word without effect, the second in a word
; branch whose displacement is the next record's first word, to an odd address
        org     $2EFD60
        move.l  d1, -(a7)              ; 2EFD60
        ori.b   #$87, d3               ; 2EFD62
        cmp.l   d0, d0                 ; 2EFD66
        asr.w   -(a0)                  ; 2EFD68
        nop                            ; 2EFD6A
        move.l  d1, -(a7)              ; 2EFD6C
        ori.b   #$8F, d3               ; 2EFD6E
        cmp.l   d0, d0                 ; 2EFD72
        asr.w   -(a0)                  ; 2EFD74
        .word   $6000,$2F01            ; 2EFD76 bra.w $2F2C79
