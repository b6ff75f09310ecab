; bit test of the byte at A4, A4 advanced
        org     $002198
        filler  2                       ; 002198
        btst    d2, (a4)+               ; 00219A
        rts                             ; 00219C
