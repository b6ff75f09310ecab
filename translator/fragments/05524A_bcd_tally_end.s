; End of the last counter's step of the BCD tally.
        org     $055248
        filler  2                       ; 055248 the fragment starts at 05524A
        nop                             ; 05524A
        rts                             ; 05524C
