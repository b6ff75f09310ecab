; move-choice chain, command 1: marked in A6+5, then with its flag and
; button bits $A0 of A3+123 the move $00041478
        org     $01945A
        ori.b   #$20, 5(a6)             ; 01945A
        btst    #4, 5(a6)               ; 019460
        beq.w   $019482                 ; 019466
        move.b  123(a3), d0             ; 01946A
        andi.b  #$A0, d0                ; 01946E
        beq.w   $019482                 ; 019472
        move.l  #$00041478, 408(a4)     ; 019476
        bra.w   $017AA0                 ; 01947E
