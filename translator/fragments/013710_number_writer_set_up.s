; number writer set-up for the position record at A1: three digits, step 2
        org     $013710
        nop                             ; 013710
        move.w  (a1), d4                ; 013712 column
        move.w  2(a1), d5               ; 013714 row
        moveq   #3, d6                  ; 013718
        swap    d6                      ; 01371A
        moveq   #2, d7                  ; 01371C
        bsr.w   $013838                 ; 01371E number writer
        nop                             ; 013722
        rts                             ; 013724
