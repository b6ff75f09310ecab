; A lone return.
        org     $024730
        rts                             ; 024730
