; held frame of the follower: clear the hold word, next handler, compare the parent's reaction flags
        org     $057F20
        clr.w   124(a4)                 ; 057F20
        move.l  #$00057F2A, (a4)        ; 057F24
        movea.l 132(a4), a0             ; 057F2A
        move.b  209(a0), d0             ; 057F2E
        cmp.b   208(a4), d0             ; 057F32
        beq.w   $057A58                 ; 057F36
        bra.s   $057EDE                 ; 057F3A
