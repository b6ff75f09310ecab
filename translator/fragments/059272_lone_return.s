; a state that does nothing
        org     $059272
        rts                             ; 059272
