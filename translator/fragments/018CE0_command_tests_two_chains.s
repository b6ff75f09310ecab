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
