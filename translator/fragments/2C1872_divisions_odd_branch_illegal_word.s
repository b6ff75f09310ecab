; data read as code: a word read indexed by D1, byte copies of D1 into D4, two divisions of
; D0 by words read through -(A0), a step of D3.b down by 2 that jumps to an odd address when it
; reaches zero, ORs of words read through -(A0), then a branch onto an illegal opcode
        org     $2C1872
        move.w  (a0,d1.w), d0          ; 2C1872
        move.b  d1, d4                 ; 2C1876
        divu.w  -(a0), d0              ; 2C1878
        subq.b  #2, d3                 ; 2C187A
        .word   $67BD                  ; 2C187C beq.s $2C183B
        move.b  d1, d4                 ; 2C187E
        or.w    -(a0), d0              ; 2C1880
        move.b  d1, d4                 ; 2C1882
        subq.b  #2, d3                 ; 2C1884
        divu.w  -(a0), d0              ; 2C1886
        or.w    -(a0), d0              ; 2C1888
        bra.s  $2C18BA                 ; 2C188A
        filler  46                     ; 2C188C
        .word   $4AFC                  ; 2C18BA illegal
