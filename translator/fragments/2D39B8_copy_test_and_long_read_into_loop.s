; words read as code: D6.b copied to D0.b, a bit test of D7, the word at (A7) ANDed into D1.w,
; the long below A0 into D0, then a branch into the AND and long read loop at $2D3A20
        org     $2D39B8
        move.b  d6, d0                 ; 2D39B8
        btst    d4, d7                 ; 2D39BA
        and.w   (a7), d1               ; 2D39BC
        move.l  -(a0), d0              ; 2D39BE
        bra.s   $2D3A20                ; 2D39C0
