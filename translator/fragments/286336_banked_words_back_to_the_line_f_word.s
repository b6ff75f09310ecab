; banked data run as code: D0.b := D1.b OR $93, then back to the line-F word at $286320
        org     $286336
        move.b  d1, d0                  ; 286336
        btst    d2, d0                  ; 286338
        ori.b   #$93, d0                ; 28633A
        bra.s   $286320                 ; 28633E
