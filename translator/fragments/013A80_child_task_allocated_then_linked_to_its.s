; child task allocated, then linked to its parent
        org     $013A80
        lea     $013890(pc), a0         ; 013A80
        move.w  #$5200, d0              ; 013A84
        jsr     $00002BB8.l             ; 013A88
        move.l  a4, 132(a1)             ; 013A8E
        move.b  368(a4), 368(a1)        ; 013A92
        move.b  427(a4), 48(a1)         ; 013A98
        andi.b  #$FD, 226(a4)           ; 013A9E
        ori.b   #$80, 224(a4)           ; 013AA4
        move.w  #8, $D6(a1)             ; 013AAA
        rts                             ; 013AB0
