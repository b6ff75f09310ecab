; Card data reader: the fix cell of the record's position, then the card
; address $834000 + 1024 x the page word +360 + 4 x the offset word +362,
; then the word read that allows an odd address.
        org     $05B104
        move.w  24(a4), d2              ; 05B104
        lsl.w   #5, d2                  ; 05B108
        add.w   28(a4), d2              ; 05B10A
        addi.w  #$700A, d2              ; 05B10E
        lea     $834000.l, a2           ; 05B112
        moveq   #0, d0                  ; 05B118
        move.w  360(a4), d0             ; 05B11A
        lsl.l   #8, d0                  ; 05B11E
        add.l   d0, d0                  ; 05B120
        add.l   d0, d0                  ; 05B122
        adda.l  d0, a2                  ; 05B124
        moveq   #0, d0                  ; 05B126
        move.w  362(a4), d0             ; 05B128
        add.w   d0, d0                  ; 05B12C
        add.w   d0, d0                  ; 05B12E
        adda.w  d0, a2                  ; 05B130
        bsr.w   $05A346                 ; 05B132 word read
