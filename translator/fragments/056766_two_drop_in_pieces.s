; two drop-in pieces with the handler $0568EE: the first placed at 56,-40
; with its speeds, counts and variant, the second as the child set-up
; leaves it
        org     $056766
        lea     $0568EE.l, a0           ; 056766
        move.w  #$3500, d0              ; 05676C
        jsr     $002BB8.l               ; 056770 new task
        bsr.w   $0568CA                 ; 056776 child set-up
        move.w  #200, 114(a1)           ; 05677A
        move.l  #$00010000, 84(a1)      ; 056780
        move.l  #$00018000, 198(a1)     ; 056788
        move.w  #120, 202(a1)           ; 056790
        move.w  #104, 194(a1)           ; 056796
        move.w  #56, 24(a1)             ; 05679C
        move.w  #$FFD8, 28(a1)          ; 0567A2
        move.b  #0, 209(a1)             ; 0567A8
        lea     $0568EE.l, a0           ; 0567AE
        move.w  #$3500, d0              ; 0567B4
        jsr     $2BB8.w                 ; 0567B8 new task (its address word reads MOVE.L $6100.W,12(A5,D0.W) from $0567BA)
        bsr.w   $0568CA                 ; 0567BC child set-up
