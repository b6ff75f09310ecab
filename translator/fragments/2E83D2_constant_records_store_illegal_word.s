; table records read as code: constants loaded into D1, D3 and D5 and eight taken from D2.b,
; the AND of $30 into D1.b, the long $30005102 stored at A6 + 257 (its two words at the even
; addresses), more constant loads and an illegal opcode
        org     $2E83D2
        moveq   #48, d1                ; 2E83D2
        moveq   #119, d3               ; 2E83D4
        moveq   #123, d5               ; 2E83D6
        subq.b  #8, d2                 ; 2E83D8
        tst.l   d0                     ; 2E83DA
        moveq   #48, d1                ; 2E83DC
        moveq   #119, d3               ; 2E83DE
        moveq   #123, d5               ; 2E83E0
        subq.b  #8, d2                 ; 2E83E2
        tst.l   d0                     ; 2E83E4
        andi.b  #$30, d1               ; 2E83E6
        moveq   #123, d5               ; 2E83EA
        subq.b  #8, d2                 ; 2E83EC
        tst.l   d0                     ; 2E83EE
        move.l  #$30005102, 257(a6)    ; 2E83F0
        moveq   #48, d1                ; 2E83F8
        moveq   #119, d3               ; 2E83FA
        moveq   #123, d5               ; 2E83FC
        subq.b  #8, d2                 ; 2E83FE
        tst.l   d0                     ; 2E8400
        tst.l   d0                     ; 2E8402
        tst.l   d0                     ; 2E8404
        .word   $4AFC                  ; 2E8406 illegal
