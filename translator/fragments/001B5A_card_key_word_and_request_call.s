; the address words of the card key store, then the card request call
        org     $001B5A
        .word   $0010                   ; 001B5A
        .word   $FDCE                   ;        address $10FDCE
        jsr     $1C0E.w                 ; 001B5E card request
