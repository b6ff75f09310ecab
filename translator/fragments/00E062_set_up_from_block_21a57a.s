; object set-up from the parameter block at $21A57A
        org     $00E062
        moveq   #20, d1                 ; 00E062
        lea     $0021A57A.l, a0         ; 00E064 parameter block
        jsr     $6BD2.w                 ; 00E06A object set-up
