; lone return
        org     $01E9F8
        filler  2                      ; 01E9F8 the code starts at 01E9FA
        rts                            ; 01E9FA
