; button bit 4: request $1D with D0, D1 and A0 kept on the stack
        org     $00E4BA
        andi.b  #$10, d0                ; 00E4BA
        bne.s   $00E4C2                 ; 00E4BE
        rts                             ; 00E4C0
        movem.l d0-d1/a0, -(a7)         ; 00E4C2
        move.w  #$001D, d0              ; 00E4C6
        jsr     $6AA8.w                 ; 00E4CA
