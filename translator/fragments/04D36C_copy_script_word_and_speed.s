; copy the word +196, the horizontal speed and its scale into the record at A1
        org     $04D36C
        move.w  196(a4), 196(a1)        ; 04D36C
        move.l  80(a4), 80(a1)          ; 04D372
        move.w  84(a4), 84(a1)          ; 04D378
        rts                             ; 04D37E
