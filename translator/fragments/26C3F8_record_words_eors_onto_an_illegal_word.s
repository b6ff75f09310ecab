; record words read as code: D0.b := D1.b, D0.w ^= $60F8, X cleared, D6 := $70, a branch
; over the record to the word EOR at A7 + D1.w + 1, D0.b |= $79, then an illegal word
        org     $26C3F8
        move.b  d1, d0                 ; 26C3F8
        eori.w  #$60F8, d0             ; 26C3FA
        sub.b   d6, d6                 ; 26C3FE
        moveq   #112, d6               ; 26C400
        bra.s   $26C446                ; 26C402
        filler  66                     ; 26C404
        eori.w  #$0A78, 1(a7,d1.w)     ; 26C446
        ori.b   #$79, d0               ; 26C44C
        exg     d0, d0                 ; 26C450
        .word   $4AFC                  ; 26C452 illegal
