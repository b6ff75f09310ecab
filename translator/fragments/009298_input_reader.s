; Controller input reader: both ports read (active low), the buttons of a
; player remapped through the table at $009FE8 when its mode bit asks for it,
; then player 1's held, released, newly pressed bits, press history and
; auto-repeat, and player 2's the same.
        org     $009298
        move.b  $300000.l, d0           ; 009298 player 1
        not.b   d0                      ; 00929E
        move.b  $340000.l, d3           ; 0092A0 player 2
        not.b   d3                      ; 0092A6
        bclr    #3, $2784(a5)           ; 0092A8 remap player 1 this frame
        beq.s   $0092C8                 ; 0092AE
        move.w  d0, d7                  ; 0092B0
        andi.w  #$00F0, d7              ; 0092B2
        ror.w   #4, d7                  ; 0092B6 button nibble
        andi.w  #$000F, d0              ; 0092B8 directions kept
        lea     $9FE8.w, a0             ; 0092BC button map
        add.w   $62AE(a5), d7           ; 0092C0 layout
        or.b    0(a0,d7.w), d0          ; 0092C4
        bclr    #4, $2784(a5)           ; 0092C8 remap player 2 this frame
        beq.s   $0092E8                 ; 0092CE
        move.w  d3, d7                  ; 0092D0
        andi.w  #$00F0, d7              ; 0092D2
        ror.w   #4, d7                  ; 0092D6
        andi.w  #$000F, d3              ; 0092D8
        lea     $9FE8.w, a0             ; 0092DC
        add.w   $62B0(a5), d7           ; 0092E0
        or.b    0(a0,d7.w), d3          ; 0092E4
        move.b  $5A3A(a5), d1           ; 0092E8 previous frame
        move.b  d0, $5A3A(a5)           ; 0092EC
        move.b  d1, $5A3D(a5)           ; 0092F0
        move.b  d1, d2                  ; 0092F4
        and.b   d0, d1                  ; 0092F6
        move.b  d1, $5A40(a5)           ; 0092F8 held
        move.b  d2, d1                  ; 0092FC
        eor.b   d0, d1                  ; 0092FE changed
        and.b   d1, d2                  ; 009300
        move.b  d2, $5A42(a5)           ; 009302 released
        lea     $5A48(a5), a0           ; 009306
        and.b   d1, d0                  ; 00930A newly pressed
        move.b  1(a0), $5A41(a5)        ; 00930C late press
        move.b  2(a0), 1(a0)            ; 009312
        move.b  3(a0), 2(a0)            ; 009318
        move.b  4(a0), 3(a0)            ; 00931E
        move.b  d0, 4(a0)               ; 009324
        or.b    1(a0), d0               ; 009328
        or.b    2(a0), d0               ; 00932C
        or.b    3(a0), d0               ; 009330
        move.b  d0, (a0)                ; 009334 recent presses
        lea     $5A50(a5), a0           ; 009336 hold counters
        lea     $5A43(a5), a1           ; 00933A repeat byte
        move.b  $5A40(a5), d0           ; 00933E
        bsr.w   $009476                 ; 009342 auto-repeat
        move.b  d3, d0                  ; 009346
        move.b  $5A3B(a5), d1           ; 009348
        move.b  d0, $5A3B(a5)           ; 00934C
        move.b  d1, $5A3E(a5)           ; 009350
        move.b  d1, d2                  ; 009354
        and.b   d0, d1                  ; 009356
        move.b  d1, $5A58(a5)           ; 009358
        move.b  d2, d1                  ; 00935C
        eor.b   d0, d1                  ; 00935E
