; lone return
        org     $003134
        filler  2                       ; 003134
        rts                             ; 003136
