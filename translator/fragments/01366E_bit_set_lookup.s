; Bit D0 of D2 set, then the offset lookup.
        org     $01366E
        bset    d0, d2                  ; 01366E
