; the request that belongs to the current action: byte table $010C50 by the
; action, word table $010C6E by that byte, queued by $014A2A
        org     $010C38
        move.w  112(a4), d0             ; 010C38
        lea     $010C50(pc), a0         ; 010C3C
        lea     $010C6E(pc), a1         ; 010C40
        nop                             ; 010C44
        nop                             ; 010C46
        jsr     $014A2A.l               ; 010C48 returns to 010C4E
