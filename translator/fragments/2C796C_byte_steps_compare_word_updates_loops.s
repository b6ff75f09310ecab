; words read as code: D1.b copied to D5.b and 2 subtracted from D3.b in a loop, a long compare
; of D0 with memory indexed by A1.w, word updates at A4 indexed by A3.w, a second subtract loop,
; then an illegal word; further on a branch back into the second loop
        org     $2C796C
        move.b  d1, d5                 ; 2C796C
        subq.b  #2, d3                 ; 2C796E
        bgt.s   $2C796C                ; 2C7970
        cmp.l   0(a1,a1.w), d0         ; 2C7972
        add.w   d0, 0(a4,a3.w)         ; 2C7976
        ori.b   #$96, d2               ; 2C797A
        moveq   #0, d0                 ; 2C797E
        add.w   d2, 0(a4,a3.w)         ; 2C7980
        sub.w   d0, 0(a4,a3.w)         ; 2C7984
        subq.b  #2, d3                 ; 2C7988
        bgt.s   $2C7984                ; 2C798A
        move.b  d1, d5                 ; 2C798C
        addq.b  #1, d2                 ; 2C798E
        .word   $4AFC                  ; 2C7990 illegal
        filler  8                      ; 2C7992
        bra.s   $2C7984                ; 2C799A
