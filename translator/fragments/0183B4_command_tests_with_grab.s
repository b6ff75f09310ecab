; command tests with a grab case: each command bit of the side input
; gets its partner bit set before the test; a set command bit with
; matching buttons stores the move and ends in the true exit
        org     $0183B4
        btst    #6, 6(a6)               ; 0183B4
        beq.w   $0183D6                 ; 0183BA
        move.b  133(a3), d0             ; 0183BE
        andi.b  #$50, d0                ; 0183C2
        beq.w   $0183D6                 ; 0183C6
        move.l  #$00031B72, 408(a4)     ; 0183CA
        bra.w   $017AA0                 ; 0183D2
        ori.b   #$02, 7(a6)             ; 0183D6
        btst    #0, 7(a6)               ; 0183DC
        beq.w   $0183FE                 ; 0183E2
