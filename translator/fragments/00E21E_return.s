; no debug switch: back to the caller
        org     $00E21E
        rts                             ; 00E21E
