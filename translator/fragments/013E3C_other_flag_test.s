; other record flagged by bit 0 of its byte +227: the other fighter's reaction
; step, else the idle handler's tail
        org     $013E3C
        movea.l 182(a4), a0             ; 013E3C
        btst    #0, 227(a0)             ; 013E40
        beq.w   $011228                 ; 013E46
        bsr.w   $013054                 ; 013E4A
