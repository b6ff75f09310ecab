; Bit D0.w tested against the set at $010C2C.
        org     $010C0C
        lea     $010C2C(pc), a0         ; 010C0C
        nop                             ; 010C10
        jsr     $013F16.l               ; 010C12
