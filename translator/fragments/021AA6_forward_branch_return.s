; a forward branch to a return
        org     $021AA4
        filler  2                      ; 021AA4 the code starts at 021AA6
        bra.s   $021AD4                ; 021AA6
        filler  44                     ; 021AA8
        rts                            ; 021AD4
