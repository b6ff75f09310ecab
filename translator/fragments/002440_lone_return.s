; a lone return
        org     $002440
        rts                             ; 002440
