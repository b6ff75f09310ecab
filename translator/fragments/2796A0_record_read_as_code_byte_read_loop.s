; palette record read as code: a byte copy and five byte operations, then an endless loop that
; reads a program byte
        org     $2796A0
        move.b  d1, d0                  ; 2796A0
        and.b   d2, d3                  ; 2796A2
        or.b    d4, d5                  ; 2796A4
        and.b   d6, d7                  ; 2796A6
        eor.b   d0, d2                  ; 2796A8
        or.b    d1, d3                  ; 2796AA
        tst.b   $70F0.w                 ; 2796AC
        bra.s   $2796AC                 ; 2796B0
