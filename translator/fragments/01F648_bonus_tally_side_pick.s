; Bonus tally: the totals of the side in bit 0 of the byte +368 of A0
; (A5+$676C first side, A5+$6778 second), then the amount cleared.
        org     $01F648
        lea     $676C(a5), a6           ; 01F648
        move.b  368(a0), d0             ; 01F64C
        andi.b  #1, d0                  ; 01F650
        beq.s   $01F65A                 ; 01F654
        lea     $6778(a5), a6           ; 01F656
        clr.l   $6784(a5)               ; 01F65A
