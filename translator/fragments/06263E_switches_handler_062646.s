; switches the handler to $062646
        org     $06263C
        filler  2                      ; 06263C the code starts at 06263E
        move.l  #$00062646, (a4)       ; 06263E
        rts                            ; 062644
