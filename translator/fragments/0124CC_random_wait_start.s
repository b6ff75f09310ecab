; random wait of 3 to 6 frames, then a random draw
        org     $0124CC
        andi.w  #3, d0                  ; 0124CC
        addq.w  #3, d0                  ; 0124D0
        move.w  d0, 210(a4)             ; 0124D2
        move.l  #$000124DC, (a4)        ; 0124D6
        subq.w  #1, 210(a4)             ; 0124DC
        bpl.w   $0111AC                 ; 0124E0 shared return
        jsr     $002B2C.l               ; 0124E4 random byte
