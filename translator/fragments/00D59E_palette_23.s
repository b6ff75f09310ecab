; palette set-up 23
        org     $00D59E
        moveq   #23, d0                 ; 00D59E
        jsr     $40EC.w                 ; 00D5A0 returns to 00D5A4
