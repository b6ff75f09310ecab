; push-back speed: half the attribute speed, away; then by facing the reach
; test or the action set test
        org     $00F4BA
        move.l  (a3), d0                ; 00F4BA
        lsr.l   #1, d0                  ; 00F4BC
        neg.l   d0                      ; 00F4BE
        move.l  d0, 80(a4)              ; 00F4C0
        btst    #0, 49(a4)              ; 00F4C4
        bne.w   $00F4DA                 ; 00F4CA
        jsr     $0001293A.l             ; 00F4CE
        bne.w   $010042                 ; 00F4D4
        bra.s   $00F4A8                 ; 00F4D8
        bsr.w   $00F97E                 ; 00F4DA
