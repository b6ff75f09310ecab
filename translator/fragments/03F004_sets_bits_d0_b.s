; sets bits of D0.b and calls the flag update
        org     $03F004
        ori.b   #$50, d0               ; 03F004
        jsr     $11C16.l               ; 03F008
