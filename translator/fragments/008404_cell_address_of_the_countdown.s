; word +20 from word +2, word +22 from word +4; word +20 counted down and
; the cell address of column +20, row +22
        org     $008404
        move.w  2(a4), 20(a4)           ; 008404
        move.w  4(a4), 22(a4)           ; 00840A
        subq.w  #1, 20(a4)              ; 008410
        move.w  20(a4), d0              ; 008414
        move.w  22(a4), d1              ; 008418
        bsr.w   $008722                 ; 00841C
