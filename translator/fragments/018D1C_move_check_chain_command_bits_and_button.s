; move check chain: command bits and button bytes choose the move routine
        org     $018D1C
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
        bra.w   $017A9C                 ; 018DB6
