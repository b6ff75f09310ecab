; hand-over to the scene $0589EA: palette bank bit 1 and the backdrop cleared
        org     $0589D4
        andi.b  #$FD, $2787(a5)         ; 0589D4
        move.w  #0, $5930(a5)           ; 0589DA
        move.l  #$000589EA, $500(a5)    ; 0589E0
        rts                             ; 0589E8
