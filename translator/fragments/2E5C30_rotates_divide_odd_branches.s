; table records read as code, each opening with a byte copy of D1 into D4: a subtraction of 2
; that leaves for an odd address on a less-than result, rotates of D0 through X by its own low
; bits and ORs into D2.b, then a division of D0 by its own low word whose following word
; branch takes the next record's head word as its displacement, to an odd address
        org     $2E5C30
        move.b  d1, d4                 ; 2E5C30
        subq.b  #2, d4                 ; 2E5C32
        blt.s   $2E5C39                ; 2E5C34
        roxr.l  d0, d0                 ; 2E5C36
        roxr.l  d0, d0                 ; 2E5C38
        roxr.b  d0, d0                 ; 2E5C3A
        move.b  d1, d4                 ; 2E5C3C
        ori.b   #$0A, d2               ; 2E5C3E
        roxr.l  d0, d0                 ; 2E5C42
        roxr.b  d0, d0                 ; 2E5C44
        roxr.l  d0, d0                 ; 2E5C46
        move.b  d1, d4                 ; 2E5C48
        roxr.l  d0, d0                 ; 2E5C4A
        ori.b   #$11, d2               ; 2E5C4C
        roxr.b  d0, d0                 ; 2E5C50
        roxr.l  d0, d0                 ; 2E5C52
        move.b  d1, d4                 ; 2E5C54
        ori.b   #$17, d2               ; 2E5C56
        roxr.b  d0, d0                 ; 2E5C5A
        divu.w  d0, d0                 ; 2E5C5C
        bra.w   $2E7461                ; 2E5C5E
