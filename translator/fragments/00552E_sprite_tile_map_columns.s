; sprite tile maps, one sprite per column: per row a tile word from the
; running tile number (its bits 16-19 carried into the attribute on a wrap)
; and the attribute word, or an empty cell where the column mask bit is 0;
; then the spare sprites blanked at $0059B2
        org     $00552E
        move.w  $6030(a5), d2           ; 00552E
        move.w  2(a1), d4               ; 005532
        add.w   d4, $6030(a5)           ; 005536
        move.w  (a6)+, d4               ; 00553A
        move.w  $602E(a5), d1           ; 00553C
        add.w   d4, d4                  ; 005540
        bcc.s   $005564                 ; 005542
        move.w  d2, -2(a3)              ; 005544
        add.w   (a1), d2                ; 005548
        move.w  $601C(a5), (a3)         ; 00554A
        addq.w  #1, $601C(a5)           ; 00554E
        move.w  d5, (a3)                ; 005552
        tst.w   $601C(a5)               ; 005554
        bne.s   $00555E                 ; 005558
        addi.w  #$10, d5                ; 00555A
        dbra    d1, $005540             ; 00555E
        bra.s   $005572                 ; 005562
        move.w  d2, -2(a3)              ; 005564
        add.w   (a1), d2                ; 005568
        clr.w   (a3)                    ; 00556A
        clr.w   (a3)                    ; 00556C
        dbra    d1, $005540             ; 00556E
        dbra    d0, $00552E             ; 005572
        bra.w   $0059B2                 ; 005576
