; lone return
        org     $010C00
        filler  2                       ; 010C00
        rts                             ; 010C02
