; state-flag reset call
        org     $0039F8
        filler  2                       ; 0039F8
        jsr     $00011B88.l             ; 0039FA
