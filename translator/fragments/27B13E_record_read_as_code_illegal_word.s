; palette record read as code: D4.b := D1.b, D6.w -= A2.w, D1.b stored below A4, D3.b
; cleared, D6.b -= D5.b, D0 := D0.w times the word below A0, D1.b stored below A4 again,
; D3.b cleared, a branch on not-equal that the clear leaves untaken, then a branch over the
; rest of the record to an illegal word
        org     $27B13E
        move.b  d1, d4                 ; 27B13E
        sub.w   a2, d6                 ; 27B140
        move.b  d1, -(a4)              ; 27B142
        clr.b   d3                     ; 27B144
        sub.b   d5, d6                 ; 27B146
        mulu.w  -(a0), d0              ; 27B148
        move.b  d1, -(a4)              ; 27B14A
        clr.b   d3                     ; 27B14C
        bne.w   $27B1B8                ; 27B14E
        bra.s   $27B1B8                ; 27B152
        filler  100                    ; 27B154
        .word   $4AFC                  ; 27B1B8 illegal
