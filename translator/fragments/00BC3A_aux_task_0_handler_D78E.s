; auxiliary task 0 with the handler $00D78E
        org     $00BC3A
        moveq   #0, d0                  ; 00BC3A
        lea     $00D78E(pc), a0         ; 00BC3C
        bsr.w   $006B08                 ; 00BC40 returns to 00BC44
