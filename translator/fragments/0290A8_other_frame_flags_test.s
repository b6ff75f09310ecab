; other record's frame flags 4 or 6, asked for by bit 6 of the command byte
; A6+5 or of byte +429: D0 = 1 with Z clear, else D0 = 0 with Z set
        org     $0290A8
        btst    #6, 5(a6)               ; 0290A8
        beq.w   $0290BE                 ; 0290AE
        move.b  125(a3), d0             ; 0290B2
        andi.b  #$50, d0                ; 0290B6
        bne.w   $0290D8                 ; 0290BA
        btst    #6, 429(a4)             ; 0290BE
