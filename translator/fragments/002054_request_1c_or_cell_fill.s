; menu choice 0 queues request $1C; then the old cursor cells are blanked
        org     $002054
        .word   $005E                   ; 002054 last word of the instruction before; read with the next as ORI.W #$4A6D,(A6)+
        tst.w   $5D2(a5)                ; 002056
        bne.s   $002066                 ; 00205A
        move.w  #$1C, d0                ; 00205C
        jsr     $00006AA8.l             ; 002060
