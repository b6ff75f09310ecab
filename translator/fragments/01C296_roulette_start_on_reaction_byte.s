; roulette start once byte +209 is set
        org     $01C296
        tst.b   209(a4)                 ; 01C296
        bne.s   $01C29E                 ; 01C29A
        rts                             ; 01C29C
        move.l  #$0001C2A4, (a4)        ; 01C29E
