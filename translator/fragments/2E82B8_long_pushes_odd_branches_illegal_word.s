; data read as code: longs pushed below A6, constants into D1, D3 and D5 and words stored
; off A6, then a D0 test that jumps to one odd address when non-zero and to another when
; zero; behind them a run of constants and ORs, a long constant stored at A6 + 257 and an
; illegal opcode
        org     $2E82B8
        move.l  d6, -(a6)              ; 2E82B8
        move.l  d7, -(a6)              ; 2E82BA
        move.l  a4, -(a6)              ; 2E82BC
        move.l  a5, -(a6)              ; 2E82BE
        bra.s   $2E833C                ; 2E82C0
        filler  122                    ; 2E82C2
        move.l  a0, -(a6)              ; 2E833C
        move.l  a1, -(a6)              ; 2E833E
        move.l  a2, -(a6)              ; 2E8340
        move.l  a3, -(a6)              ; 2E8342
        moveq   #48, d1                ; 2E8344
        moveq   #119, d3               ; 2E8346
        moveq   #123, d5               ; 2E8348
        move.w  d1, 4(a6)              ; 2E834A
        move.w  d3, 6(a6)              ; 2E834E
        tst.l   d0                     ; 2E8352
        .word   $6600,$00A7            ; 2E8354 bne.w $2E83FD
        .word   $6A00,$00BB            ; 2E8358 bpl.w $2E8415
        bra.s   $2E83D2                ; 2E835C
        filler  116                    ; 2E835E
        moveq   #117, d2               ; 2E83D2
        moveq   #121, d4               ; 2E83D4
        andi.b  #$30, d1               ; 2E83D6
        moveq   #48, d1                ; 2E83DA
        moveq   #119, d3               ; 2E83DC
        moveq   #123, d5               ; 2E83DE
        subq.b  #8, d2                 ; 2E83E0
        moveq   #117, d2               ; 2E83E2
        moveq   #121, d4               ; 2E83E4
        andi.b  #$30, d1               ; 2E83E6
        moveq   #123, d5               ; 2E83EA
        subq.b  #8, d2                 ; 2E83EC
        tst.l   d0                     ; 2E83EE
        move.l  #$30005102, 257(a6)    ; 2E83F0
        moveq   #48, d1                ; 2E83F8
        moveq   #119, d3               ; 2E83FA
        moveq   #123, d5               ; 2E83FC
        subq.b  #8, d2                 ; 2E83FE
        move.w  d1, 4(a6)              ; 2E8400
        moveq   #117, d2               ; 2E8404
        .word   $4AFC                  ; 2E8406 illegal
