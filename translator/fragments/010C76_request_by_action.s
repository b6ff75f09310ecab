; the request of the current action through the tables $010C8E and $010CAC
        org     $010C76
        move.w  112(a4), d0             ; 010C76
        lea     $010C8E(pc), a0         ; 010C7A
        lea     $010CAC(pc), a1         ; 010C7E
        nop                             ; 010C82
        nop                             ; 010C84
        jsr     $00014A2A.l             ; 010C86
