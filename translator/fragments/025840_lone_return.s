; a lone return
        org     $025840
        rts                             ; 025840
