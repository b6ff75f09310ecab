; state code 1 of the move start at $0456CA: the buttons of byte 127 of A3 go to byte 121,
; which the move at $0449A8 reads
        org     $048F2C
        move.b  127(a3), 121(a3)        ; 048F2C
        bra.w   $0449A8                 ; 048F32
