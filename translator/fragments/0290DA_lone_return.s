; lone return
        org     $0290D8
        filler  2                      ; 0290D8 the code starts at 0290DA
        rts                            ; 0290DA
