; timer, then the own step count up and the wait for step 8
        org     $020678
        subq.w  #1, 210(a4)             ; 020678
        bmi.s   $020680                 ; 02067C
        rts                             ; 02067E
        addq.b  #1, 209(a4)             ; 020680
        move.l  #$0002068A, (a4)        ; 020684
