; debug panel step on the sign of the caller's test
        org     $007B78
        filler  2                       ; 007B78
        bmi.w   $008700                 ; 007B7A
        rts                             ; 007B7E
