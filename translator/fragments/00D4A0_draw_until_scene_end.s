; Palette request, then (handler $00D4AA) drawing until the scene end flag
; (bit 7 of A5+$3282) marks the record.
        org     $00D4A0
        bsr.w   $00732C                 ; 00D4A0
        move.l  #$0000D4AA, (a4)        ; 00D4A4
        tst.b   $3282(a5)               ; 00D4AA
        bpl.s   $00D4B6                 ; 00D4AE
        move.b  #1, 144(a4)             ; 00D4B0
        jmp     $6E4C.w                 ; 00D4B6
