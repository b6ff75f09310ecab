; banked data read as code: D3.w ANDed into the words below A1, A2 and A3,
; a byte copy and a bit test, and a branch back: a loop without an end
        org     $2D4462
        and.w   d3, -(a1)               ; 2D4462
        and.w   d3, -(a2)               ; 2D4464
        and.w   d3, -(a3)               ; 2D4466
        move.b  d6, d0                  ; 2D4468
        btst    d4, d6                  ; 2D446A
        bra.s   $2D4462                 ; 2D446C
