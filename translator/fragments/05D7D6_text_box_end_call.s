; text box: the call after the countdown
        org     $05D7D6
        jsr     $6E4C.w                 ; 05D7D6
