; lone return
        org     $020092
        rts                             ; 020092
