; The new auxiliary record is linked to its starter, then record 2 starts
; with the handler $00C510.
        org     $00C212
        move.l  a4, 198(a1)             ; 00C212
        moveq   #2, d0                  ; 00C216
        lea     $00C510(pc), a0         ; 00C218
        bsr.w   $006B08                 ; 00C21C auxiliary task
