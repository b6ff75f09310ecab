; a status-port press (bit 1 of A5+$5A71) toggles the word +328 between 0
; and 1; then the grid cursor step by the input byte A5+$5A43
        org     $05A6F4
        btst    #1, $5A71(a5)           ; 05A6F4
        beq.s   $05A708                 ; 05A6FA
        eori.w  #1, 328(a4)             ; 05A6FC
