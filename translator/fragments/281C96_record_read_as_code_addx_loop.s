; palette record read as code: three byte operations, then an endless
; add-with-extend loop
        org     $281C96
        or.b    d1, d2                  ; 281C96
        or.b    d3, d4                  ; 281C98
        and.b   d5, d6                  ; 281C9A
        addx.b  d1, d0                  ; 281C9C
        bra.s   $281C9C                 ; 281C9E
