; palette record read as code: four register operations, a branch over the
; rest of the record and an illegal word
        org     $295D22
        or.b    d0, d1                  ; 295D22
        and.b   d2, d3                  ; 295D24
        or.b    d4, d5                  ; 295D26
        add.l   d6, d7                  ; 295D28
        bra.s   $295DA4                 ; 295D2A
        filler  120                     ; 295D2C
        .word   $4AFC                   ; 295DA4 illegal
