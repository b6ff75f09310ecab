; handler := $021FCA
        org     $021FC0
        filler  2                      ; 021FC0 the code starts at 021FC2
        move.l  #$00021FCA, (a4)       ; 021FC2
        rts                            ; 021FC8
