; palette record read as code: a byte stored below A0, an AND on D2, then a
; jump through A3
        org     $2974BA
        move.b  d1, -3(a0)              ; 2974BA
        and.b   d0, d2                  ; 2974BE
        jmp     (a3)                    ; 2974C0
