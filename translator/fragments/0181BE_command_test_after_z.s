; command test entered with Z from the caller: with Z clear first the
; button byte +125 alone, then command 1 of byte +5 with buttons +121
        org     $0181BE
        beq.w   $0181DA                 ; 0181BE Z set: straight to the command
        move.b  125(a3), d0             ; 0181C2
        andi.b  #$50, d0                ; 0181C6
        beq.w   $0181DA                 ; 0181CA
        move.l  #$0002EC5A, 408(a4)     ; 0181CE
        bra.w   $017AA0                 ; 0181D6
        ori.b   #$08, 5(a6)             ; 0181DA
        btst    #2, 5(a6)               ; 0181E0
        beq.w   $018202                 ; 0181E6
        move.b  121(a3), d0             ; 0181EA
        andi.b  #$50, d0                ; 0181EE
        beq.w   $018202                 ; 0181F2
        move.l  #$0002EA4A, 408(a4)     ; 0181F6
        bra.w   $017AA0                 ; 0181FE
        bra.w   $017A9C                 ; 018202 none
