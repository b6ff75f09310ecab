; A lone return.
        org     $002180
        rts                             ; 002180
