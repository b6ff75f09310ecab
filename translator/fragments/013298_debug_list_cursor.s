; Debug menu list cursor: the first auto-repeat bit of player 1 (A6+3) in
; the order up, down, left, right, A, B, D moves the selected index (+4),
; the cursor row (+5) and the first index shown (+6) of the page record at
; A1 within the list entry at $01340E + D0.w, changes the selected value by
; one, or leaves the page. A move that leaves the limits is taken back.
        org     $013298
        lea     $01340E(pc), a2         ; 013298 list entry
        nop                             ; 01329C
        adda.w  d0, a2                  ; 01329E
        btst    #0, 3(a6)               ; 0132A0 up by the move step
        beq.w   $0132DA                 ; 0132A6
        move.b  3(a2), d0               ; 0132AA
        sub.b   d0, 4(a1)               ; 0132AE
        bcc.w   $0132BC                 ; 0132B2
        add.b   d0, 4(a1)               ; 0132B6
        rts                             ; 0132BA
        sub.b   d0, 5(a1)               ; 0132BC
        bcc.w   $013060                 ; 0132C0
        add.b   d0, 5(a1)               ; 0132C4
        move.b  2(a2), d0               ; 0132C8 scroll step
        sub.b   d0, 6(a1)               ; 0132CC
        bcc.w   $013060                 ; 0132D0
        add.b   d0, 6(a1)               ; 0132D4
        rts                             ; 0132D8
        btst    #1, 3(a6)               ; 0132DA down by the move step
        beq.w   $01332E                 ; 0132E0
        move.b  3(a2), d0               ; 0132E4
        add.b   d0, 4(a1)               ; 0132E8
        move.b  (a2), d1                ; 0132EC items
        cmp.b   4(a1), d1               ; 0132EE
        bhi.w   $0132FC                 ; 0132F2
        sub.b   d0, 4(a1)               ; 0132F6
        rts                             ; 0132FA
        add.b   d0, 5(a1)               ; 0132FC
        move.b  1(a2), d1               ; 013300 visible rows
        cmp.b   5(a1), d1               ; 013304
        bhi.w   $013060                 ; 013308
        sub.b   d0, 5(a1)               ; 01330C
        move.b  2(a2), d0               ; 013310
        add.b   d0, 6(a1)               ; 013314
        move.b  (a2), d1                ; 013318
        move.b  1(a2), d2               ; 01331A
        sub.b   d2, d1                  ; 01331E last first index
        cmp.b   6(a1), d1               ; 013320
        bcc.w   $013060                 ; 013324
        sub.b   d0, 6(a1)               ; 013328
        rts                             ; 01332C
        btst    #2, 3(a6)               ; 01332E up by one
        beq.w   $013364                 ; 013334
        subq.b  #1, 4(a1)               ; 013338
        bcc.w   $013346                 ; 01333C
        addq.b  #1, 4(a1)               ; 013340
        rts                             ; 013344
        subq.b  #1, 5(a1)               ; 013346
        bcc.w   $013060                 ; 01334A
        addq.b  #1, 5(a1)               ; 01334E
        move.b  2(a2), d0               ; 013352
        sub.b   d0, 6(a1)               ; 013356
        bcc.w   $013060                 ; 01335A
