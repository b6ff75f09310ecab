; vertical strip of a block-map layer: the sprite's tile-map address and ring
; offset, the map cell, then 22 tile longs copied downwards through the blocks
; (wrapping at the map's last row) and written into one sprite's tile map
        org     $007488
        add.w   d3, d0                  ; 007488
        move.w  d0, $605C(a5)           ; 00748A
        move.w  d4, $605E(a5)           ; 00748E
        bsr.w   $007616                 ; 007492 map cell and block
        adda.w  d1, a3                  ; 007496
        moveq   #21, d6                 ; 007498
        lea     $6060(a5), a2           ; 00749A
        move.l  0(a3,d2.w), (a2)+       ; 00749E
        addq.w  #4, d2                  ; 0074A2
        andi.w  #$3C, d2                ; 0074A4
        bne.w   $0074E8                 ; 0074A8
        movea.l 128(a4), a0             ; 0074AC next block below
        move.w  122(a4), d0             ; 0074B0
        move.w  124(a4), d2             ; 0074B4
        mulu.w  d0, d2                  ; 0074B8
        add.w   d0, $605A(a5)           ; 0074BA
        move.w  $605A(a5), d0           ; 0074BE
        cmp.w   d2, d0                  ; 0074C2
        bcs.s   $0074CC                 ; 0074C4
        clr.w   $605A(a5)               ; 0074C6 wrap to the top row
        moveq   #0, d0                  ; 0074CA
        adda.w  d0, a0                  ; 0074CC
        adda.w  $6058(a5), a0           ; 0074CE
        nop                             ; 0074D2
        moveq   #0, d0                  ; 0074D4
        move.b  (a0), d0                ; 0074D6 block number
        lsl.l   #8, d0                  ; 0074D8
        add.l   d0, d0                  ; 0074DA
        add.l   d0, d0                  ; 0074DC
        movea.l 132(a4), a3             ; 0074DE
        adda.w  d1, a3                  ; 0074E2
        adda.l  d0, a3                  ; 0074E4
        moveq   #0, d2                  ; 0074E6
        dbra    d6, $00749E             ; 0074E8
        lea     $6060(a5), a0           ; 0074EC
        moveq   #21, d6                 ; 0074F0
        move.w  $605C(a5), d3           ; 0074F2
        add.w   $605E(a5), d3           ; 0074F6
        move.l  #$00010000, d5          ; 0074FA
