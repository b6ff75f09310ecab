; request $7E (the displacement word of the BRA.W at $010118 reads as LSR.L D5,D4)
        org     $01011C
        move.w  #$007E, d0              ; 01011C
        jsr     $6AA8.w                 ; 010120 request
