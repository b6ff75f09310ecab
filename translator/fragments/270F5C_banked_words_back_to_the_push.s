; banked data run as code: D0.b := D1.b OR $47, then back to $270F46
        org     $270F5C
        move.b  d1, d0                  ; 270F5C
        btst    d2, d0                  ; 270F5E
        ori.b   #$47, d0                ; 270F60
        bra.s   $270F46                 ; 270F64
