; data read as code: the record at $2C316A ($1801, MOVE.B D1,D4) and the next one decode as
; D4 := D1, D0 := D0.w squared, D4 := D1 again, $BB ORed into D2.b and a word read through A0,
; then a branch to a long read through A0 just before the illegal word at $2C31E2
        org     $2C316A
        move.b  d1, d4                 ; 2C316A
        tst.b   d3                     ; 2C316C
        mulu.w  d0, d0                 ; 2C316E
        move.b  d1, d4                 ; 2C3170
        cmpi.b  #2, d3                 ; 2C3172
        ori.b   #$BB, d2               ; 2C3176
        move.w  (a0), d0               ; 2C317A
        bra.s   $2C31DE                ; 2C317C
        filler  96                     ; 2C317E
        tst.l   d0                     ; 2C31DE
        move.l  (a0), d0               ; 2C31E0
        .word   $4AFC                  ; 2C31E2 illegal
