; a fighter's gauge, partial cell: its position in the side's two cell arrays
; from the side's cell table (second side first, the first side when bit 0 of
; the side byte is clear), then the first side's shared position code, which
; the cell and cap writers follow
        org     $023510
        move.b  d0, d0                  ; 023510
        move.w  d1, d2                  ; 023512
        lea     $67D6(a5), a2           ; 023514
        lea     $67F2(a5), a3           ; 023518
        moveq   #0, d0                  ; 02351C
        lea     $0235F5(pc), a0         ; 02351E
        nop                             ; 023522
        move.b  (a0,d2.w), d0           ; 023524
        add.w   d0, d0                  ; 023528
        adda.w  d0, a2                  ; 02352A
        adda.w  d0, a3                  ; 02352C
        move.b  #$4C, d4                ; 02352E
        btst    #0, $170(a4)            ; 023532
        bne.s   $02355E                 ; 023538
        lea     $679E(a5), a2           ; 02353A
        lea     $67BA(a5), a3           ; 02353E
        lea     $235E8.l, a0            ; 023542
        bra.s   $02354C                 ; 023548
        filler  2                       ; 02354A
        moveq   #0, d0                  ; 02354C
        move.b  (a0,d2.w), d0           ; 02354E
        add.w   d0, d0                  ; 023552
        adda.w  d0, a2                  ; 023554
        nop                             ; 023556
