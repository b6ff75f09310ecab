; command tests, second chain (bit 1 of +224 set): commands 2 and 3 of
; byte +5 and 1 of byte +5, each with its buttons
        org     $018DBA
        ori.b   #$20, 6(a6)             ; 018DBA
        btst    #4, 6(a6)               ; 018DC0
        beq.w   $018DE2                 ; 018DC6
        move.b  131(a3), d0             ; 018DCA
        andi.b  #$50, d0                ; 018DCE
        beq.w   $018DE2                 ; 018DD2
        move.l  #$0003BE34, 408(a4)     ; 018DD6
        bra.w   $017AA0                 ; 018DDE
        ori.b   #$80, 5(a6)             ; 018DE2
        btst    #6, 5(a6)               ; 018DE8
        beq.w   $018E0A                 ; 018DEE
        move.b  125(a3), d0             ; 018DF2
        andi.b  #$50, d0                ; 018DF6
        beq.w   $018E0A                 ; 018DFA
        move.l  #$0003AF1C, 408(a4)     ; 018DFE
        bra.w   $017AA0                 ; 018E06
        ori.b   #$08, 5(a6)             ; 018E0A
        btst    #2, 5(a6)               ; 018E10
        beq.w   $018E32                 ; 018E16
        move.b  121(a3), d0             ; 018E1A
        andi.b  #$50, d0                ; 018E1E
        beq.w   $018E32                 ; 018E22
        move.l  #$0003AA8E, 408(a4)     ; 018E26
        bra.w   $017AA0                 ; 018E2E
        bra.w   $017A9C                 ; 018E32 none
