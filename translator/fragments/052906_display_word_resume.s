; display set-up word 6, resume at $052914
        org     $052906
        move.w  #6, 96(a4)              ; 052906
        move.l  #$00052914, (a4)        ; 05290C
        rts                             ; 052912
