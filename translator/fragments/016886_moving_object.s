; Second rise, landing and hold of the moving object.
        org     $016884
        filler  2                       ; 016884 the fragment starts at 016886
        movea.l 198(a4), a0             ; 016886
        move.l  12(a0), 88(a4)          ; 01688A rise speed
        move.l  #$00016896, (a4)        ; 016890
        move.l  80(a4), d0              ; 016896
        add.l   d0, 24(a4)              ; 01689A
        jsr     $002F34.l               ; 01689E vertical motion
        bne.w   $014AB8                 ; 0168A4 still in the air
        bsr.w   $017316                 ; 0168A8 landing request
        ori.b   #$10, 226(a4)           ; 0168AC
        nop                             ; 0168B2
        movea.l 194(a4), a0             ; 0168B4
        move.w  8(a0), 114(a4)          ; 0168B8
        jsr     $004D50.l               ; 0168BE
        move.l  #$000168CA, (a4)        ; 0168C4
        tst.b   124(a4)                 ; 0168CA animation held?
        bpl.w   $014AB8                 ; 0168CE
        andi.b  #$9F, 226(a4)           ; 0168D2
        jsr     $0147D6.l               ; 0168D8 state code
        beq.s   $0168E6                 ; 0168DE
        jmp     $0145F6.l               ; 0168E0
        movea.l 194(a4), a0             ; 0168E6
        move.w  10(a0), 114(a4)         ; 0168EA
        jsr     $004D50.l               ; 0168F0
        jmp     $0145E4.l               ; 0168F6
