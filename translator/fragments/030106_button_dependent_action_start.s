; action start by the buttons: strength 1 from the command bits, 2 from the
; button bit 4; then the attribute row (the code at $03013E)
        org     $030106
        move.b  125(a3), d0             ; 030106
        andi.b  #$50, d0                ; 03010A
        beq.w   $030122                 ; 03010E
        move.w  #1, $D6(a4)             ; 030112
        move.l  #$0003013E, (a4)        ; 030118
        bra.w   $03013E                 ; 03011E
        btst    #4, 5(a6)               ; 030122
        beq.w   $03013E                 ; 030128
        move.w  #2, $D6(a4)             ; 03012C
        move.b  123(a3), 420(a4)        ; 030132
        move.l  #$0003013E, (a4)        ; 030138
