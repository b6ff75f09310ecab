; lone return
        org     $052842
        rts                             ; 052842
