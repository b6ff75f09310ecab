; BCD digits into two row buffers
        org     $00AE18
        filler  2                      ; 00AE18 the code starts at 00AE1A
        bsr.w   $00B1A2                ; 00AE1A
