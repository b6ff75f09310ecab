; input reader, second player: released and newly pressed bits, the four-frame
; press history (the press of four frames ago becomes this frame's pressed byte),
; the OR of the recent presses, then the auto-repeat of the held bits
        org     $009360
        and.b   d1, d2                  ; 009360
        move.b  d2, $5A5A(a5)           ; 009362 released
        lea     $5A60(a5), a0           ; 009366 recent presses and history
        and.b   d1, d0                  ; 00936A newly pressed
        move.b  1(a0), $5A59(a5)        ; 00936C press of four frames ago
        move.b  2(a0), 1(a0)            ; 009372
        move.b  3(a0), 2(a0)            ; 009378
        move.b  4(a0), 3(a0)            ; 00937E
        move.b  d0, 4(a0)               ; 009384
        or.b    1(a0), d0               ; 009388
        or.b    2(a0), d0               ; 00938C
        or.b    3(a0), d0               ; 009390
        move.b  d0, (a0)                ; 009394
        lea     $5A68(a5), a0           ; 009396 hold counters
        lea     $5A5B(a5), a1           ; 00939A repeat byte
        move.b  $5A58(a5), d0           ; 00939E held
        bsr.w   $009476                 ; 0093A2 auto-repeat
        clr.b   $5A7C(a5)               ; 0093A6 merged bytes cleared
        clr.b   $5A7D(a5)               ; 0093AA
        clr.b   $5A7E(a5)               ; 0093AE
        cmpi.b  #2, $10FDAF.l           ; 0093B2 system game mode
        bne.s   $009420                 ; 0093BA
        move.b  $6215(a5), d0           ; 0093BC players to merge
        move.w  d0, ccr                 ; 0093C0 bit 0 -> C, bit 1 -> V
        bcc.w   $0093DA                 ; 0093C2
        move.b  $5A40(a5), $5A7C(a5)    ; 0093C6 first player copied
        move.b  $5A41(a5), $5A7D(a5)    ; 0093CC
        move.b  $5A42(a5), $5A7E(a5)    ; 0093D2
        move.w  d0, ccr                 ; 0093D8
        bvc.s   $009420                 ; 0093DA
        move.b  $5A58(a5), d0           ; 0093DC second player ORed in
        or.b    d0, $5A7C(a5)           ; 0093E0
        move.b  $5A59(a5), d0           ; 0093E4
        or.b    d0, $5A7D(a5)           ; 0093E8
        move.b  $5A5A(a5), d0           ; 0093EC
        or.b    d0, $5A7E(a5)           ; 0093F0
        bra.s   $009420                 ; 0093F4
