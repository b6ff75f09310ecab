; move check after the grab step: four commands, then the failure end
        org     $019F22
        ori.b   #$02, 6(a6)             ; 019F22
        btst    #0, 6(a6)               ; 019F28
        beq.w   $019F4A                 ; 019F2E
        move.b  127(a3), d0             ; 019F32
        andi.b  #$A0, d0                ; 019F36
        beq.w   $019F4A                 ; 019F3A
        move.l  #$0004B2BC, 408(a4)     ; 019F3E
        bra.w   $017AA0                 ; 019F46
        ori.b   #$80, 5(a6)             ; 019F4A
        btst    #6, 5(a6)               ; 019F50
        beq.w   $019F72                 ; 019F56
        move.b  125(a3), d0             ; 019F5A
        andi.b  #$A0, d0                ; 019F5E
        beq.w   $019F72                 ; 019F62
        move.l  #$0004B186, 408(a4)     ; 019F66
        bra.w   $017AA0                 ; 019F6E
        ori.b   #$08, 5(a6)             ; 019F72
        btst    #2, 5(a6)               ; 019F78
        beq.w   $019FA2                 ; 019F7E
        move.l  #$0004ADF0, 408(a4)     ; 019F82
        move.b  121(a3), d0             ; 019F8A
        andi.b  #$50, d0                ; 019F8E
        bne.w   $017AA0                 ; 019F92
        move.l  #$0004AFEC, 408(a4)     ; 019F96
        bra.w   $017AA0                 ; 019F9E
        ori.b   #$20, 5(a6)             ; 019FA2
        btst    #4, 5(a6)               ; 019FA8
        beq.w   $019FCA                 ; 019FAE
        move.b  123(a3), d0             ; 019FB2
        andi.b  #$A0, d0                ; 019FB6
        beq.w   $019FCA                 ; 019FBA
        move.l  #$0004B04C, 408(a4)     ; 019FBE
        bra.w   $017AA0                 ; 019FC6
        bra.w   $017A9C                 ; 019FCA
