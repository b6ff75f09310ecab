; second kind of fade task: the countdown went negative, so the fade ends
        org     $004C62
        bmi.s   $004C66                 ; 004C62
        rts                             ; 004C64
