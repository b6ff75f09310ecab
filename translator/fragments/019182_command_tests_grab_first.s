; command tests that begin with the grab case (buttons +129), then
; commands 2 and 1 of byte +5
        org     $019182
        move.b  129(a3), d0             ; 019182
        andi.b  #$40, d0                ; 019186
        beq.w   $0191BE                 ; 01918A
        movea.l 182(a4), a0             ; 01918E the other record
        btst    #1, 224(a0)             ; 019192
        bne.w   $0191BE                 ; 019198
        move.l  #$0001742A, 408(a4)     ; 01919C grab
        lea     $01A59C.l, a0           ; 0191A4 grab parameters
        bsr.w   $017796                 ; 0191AA
        move.b  #2, $670D(a5)           ; 0191AE hit test level
        jsr     $3676.l                 ; 0191B4 hit eligibility
        bne.w   $017AA0                 ; 0191BA
        ori.b   #$20, 5(a6)             ; 0191BE
        btst    #4, 5(a6)               ; 0191C4
        beq.w   $0191E6                 ; 0191CA
        move.b  123(a3), d0             ; 0191CE
        andi.b  #$50, d0                ; 0191D2
        beq.w   $0191E6                 ; 0191D6
        move.l  #$0003F288, 408(a4)     ; 0191DA
        bra.w   $017AA0                 ; 0191E2
        ori.b   #$08, 5(a6)             ; 0191E6
        btst    #2, 5(a6)               ; 0191EC
        beq.w   $01920E                 ; 0191F2
        move.b  121(a3), d0             ; 0191F6
        andi.b  #$50, d0                ; 0191FA
        beq.w   $01920E                 ; 0191FE
