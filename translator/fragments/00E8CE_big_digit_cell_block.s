; one big digit: tile word $24xx from the digit byte at (A0)+, then the 2 x 2
; cell writer at $006620
        org     $00E8CE
        move.w  #$2441, d0              ; 00E8CE
        add.b   (a0)+, d0               ; 00E8D2
        jsr     $6620.w                 ; 00E8D4
