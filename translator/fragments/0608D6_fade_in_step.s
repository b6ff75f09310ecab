; fade-in: the second object spawned, the level raised by 2 a frame from -64
        org     $0608D6
        move.w  #$C800, d0              ; 0608D6
        lea     $060930(pc), a0         ; 0608DA
        jsr     $2BB8.w                 ; 0608DE
        move.w  #$FFC0, 210(a4)         ; 0608E2
        move.l  #$000608EE, (a4)        ; 0608E8
        addq.w  #2, 210(a4)             ; 0608EE
        move.w  210(a4), d0             ; 0608F2
        move.w  d0, $5928(a5)           ; 0608F6
        lea     $05FA1C(pc), a0         ; 0608FA
        jsr     $4478.w                 ; 0608FE
        lea     $06094E(pc), a0         ; 060902
        jsr     $4478.w                 ; 060906
