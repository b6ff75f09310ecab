; move check: a completed command 1 always chooses, then command 3 with buttons A or C
        org     $019B16
        ori.b   #$08, 5(a6)             ; 019B16
        btst    #2, 5(a6)               ; 019B1C
        beq.w   $019B46                 ; 019B22
        move.l  #$0004799A, 408(a4)     ; 019B26
        move.b  121(a3), d0             ; 019B2E
        andi.b  #$50, d0                ; 019B32
        bne.w   $017AA0                 ; 019B36
        move.l  #$00047C30, 408(a4)     ; 019B3A
        bra.w   $017AA0                 ; 019B42
        ori.b   #$80, 5(a6)             ; 019B46
        btst    #6, 5(a6)               ; 019B4C
        beq.w   $019B6E                 ; 019B52
        move.b  125(a3), d0             ; 019B56
        andi.b  #$50, d0                ; 019B5A
        beq.w   $019B6E                 ; 019B5E
        move.l  #$00047E2E, 408(a4)     ; 019B62
        bra.w   $017AA0                 ; 019B6A
        bra.w   $01A772                 ; 019B6E on to the failure end
