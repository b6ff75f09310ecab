; banked data run as code: D0.b := D1.b, D1.b |= $2C, then back to the line-F word at $2A08A6
        org     $2A08AC
        move.b  d1, d0                  ; 2A08AC
        btst    d2, d0                  ; 2A08AE
        ori.b   #$2C, d1                ; 2A08B0
        bra.s   $2A08A6                 ; 2A08B4
