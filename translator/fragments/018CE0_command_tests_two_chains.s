; command tests entered with Z from the caller: Z clear fails at once;
; two chains chosen by bit 1 of the flag byte +224
        org     $018CE0
        bne.w   $017A9C                 ; 018CE0
        btst    #1, 224(a4)             ; 018CE4
        bne.w   $018DBA                 ; 018CEA
        ori.b   #$20, 6(a6)             ; 018CEE
        btst    #4, 6(a6)               ; 018CF4
        beq.w   $018D16                 ; 018CFA
        move.b  131(a3), d0             ; 018CFE
        andi.b  #$50, d0                ; 018D02
        beq.w   $018D16                 ; 018D06
        move.l  #$0003B5AA, 408(a4)     ; 018D0A
        bra.w   $017AA0                 ; 018D12
        ori.b   #$20, 5(a6)             ; 018D16
        btst    #4, 5(a6)               ; 018D1C
        beq.w   $018D3E                 ; 018D22
        move.b  123(a3), d0             ; 018D26
        andi.b  #$A0, d0                ; 018D2A
        beq.w   $018D3E                 ; 018D2E
        move.l  #$0003AC80, 408(a4)     ; 018D32
        bra.w   $017AA0                 ; 018D3A
        ori.b   #$80, 5(a6)             ; 018D3E
        btst    #6, 5(a6)               ; 018D44
        beq.w   $018D66                 ; 018D4A
        move.b  125(a3), d0             ; 018D4E
        andi.b  #$50, d0                ; 018D52
        beq.w   $018D66                 ; 018D56
        move.l  #$0003AF1C, 408(a4)     ; 018D5A
        bra.w   $017AA0                 ; 018D62
        ori.b   #$08, 5(a6)             ; 018D66
        btst    #2, 5(a6)               ; 018D6C
        beq.w   $018D8E                 ; 018D72
        move.b  121(a3), d0             ; 018D76
        andi.b  #$50, d0                ; 018D7A
        beq.w   $018D8E                 ; 018D7E
        move.l  #$0003A900, 408(a4)     ; 018D82
        bra.w   $017AA0                 ; 018D8A
        ori.b   #$08, 6(a6)             ; 018D8E
        btst    #2, 6(a6)               ; 018D94
        beq.w   $018DB6                 ; 018D9A
        move.b  129(a3), d0             ; 018D9E
        andi.b  #$A0, d0                ; 018DA2
        beq.w   $018DB6                 ; 018DA6
        move.l  #$0003B378, 408(a4)     ; 018DAA
        bra.w   $017AA0                 ; 018DB2
        bra.w   $017A9C                 ; 018DB6 none
        ori.b   #$20, 6(a6)             ; 018DBA second chain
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
