; state code 1 of the move start at $047062: byte 133 of A3 := byte 131 / 2, then move 1 ($0469BC)
        org     $048F36
        move.b  131(a3), d0             ; 048F36
        lsr.b   #1, d0                  ; 048F3A
        move.b  d0, 133(a3)             ; 048F3C
        nop                             ; 048F40
        bra.w   $0469BC                 ; 048F42
