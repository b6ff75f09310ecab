; action variant from the script word, animation restarted
        org     $0101F2
        movea.l 194(a4), a0             ; 0101F2
        move.w  (a0), 114(a4)           ; 0101F6
        move.w  #$FFFF, 120(a4)         ; 0101FA
        jsr     $004D50.l               ; 010200 returns to 010206
