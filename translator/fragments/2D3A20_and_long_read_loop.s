; words read as code: a loop that ANDs the word at (A0)+ into D1.w, copies D1.b to D0.b, ORs
; into D2.b and reads the long below A0, walking A0 down by two bytes a turn
        org     $2D3A20
        and.w   (a0)+, d1              ; 2D3A20
        move.b  d1, d0                 ; 2D3A22
        ori.b   #$5B, d2               ; 2D3A24
        move.l  -(a0), d0              ; 2D3A28
        bra.s   $2D3A20                ; 2D3A2A
