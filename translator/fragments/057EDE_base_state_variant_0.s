; the follower's base state: handler $057EAE, variant 0, animation step
        org     $057EDE
        move.l  #$00057EAE, (a4)        ; 057EDE
        clr.w   114(a4)                 ; 057EE4
        bra.w   $057A58                 ; 057EE8
