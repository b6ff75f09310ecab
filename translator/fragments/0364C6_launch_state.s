; launch state: at the held frame the other side is knocked (its reaction bit 7
; set, request $008E); launched with 2.0 forward, 10.0 up and gravity 0.5; the
; rise, the fall (with an extra animation when bit 0 of byte +228 is set), the
; landing and its animation; every phase ends its frame in the tail at $035530
        org     $0364C6
        tst.b   124(a4)                 ; 0364C6 held frame?
        bpl.w   $035530                 ; 0364CA
        movea.l 182(a4), a0             ; 0364CE the other side
        ori.b   #$80, 209(a0)           ; 0364D2
        move.w  #$008E, d0              ; 0364D8
        jsr     $6AA8.w                 ; 0364DC queue the request
        move.l  #$00020000, 80(a4)      ; 0364E0 x speed 2.0
        move.l  #$000A0000, 88(a4)      ; 0364E8 height speed 10.0
        move.l  #$00008000, 92(a4)      ; 0364F0 gravity 0.5
        btst    #0, 49(a4)              ; 0364F8 facing
        bne.w   $036506                 ; 0364FE
        neg.l   80(a4)                  ; 036502
        movea.l 50(a4), a0              ; 036506 variant table
        move.w  2(a0), 114(a4)          ; 03650A
        jsr     $004D50.l               ; 036510
        move.l  #$0003651C, (a4)        ; 036516
        move.l  80(a4), d0              ; 03651C rising
        add.l   d0, 24(a4)              ; 036520
        jsr     $002F34.l               ; 036524 vertical motion
        tst.w   d1                      ; 03652A
        bpl.w   $035530                 ; 03652C still rising
        ori.b   #2, 226(a4)             ; 036530 falling
        btst    #0, 228(a4)             ; 036536
        beq.w   $03655E                 ; 03653C
        movea.l 50(a4), a0              ; 036540
        move.w  4(a0), 114(a4)          ; 036544
        jsr     $004D50.l               ; 03654A
        move.l  #$00036556, (a4)        ; 036550
        tst.b   124(a4)                 ; 036556
        bpl.w   $035530                 ; 03655A
        movea.l 50(a4), a0              ; 03655E
        move.w  6(a0), 114(a4)          ; 036562
        jsr     $004D50.l               ; 036568
        move.l  #$00036574, (a4)        ; 03656E
        move.l  80(a4), d0              ; 036574 falling
        add.l   d0, 24(a4)              ; 036578
        jsr     $002F34.l               ; 03657C
        bne.w   $035530                 ; 036582 still in the air
        jsr     $010C04.l               ; 036586 landed
        movea.l 50(a4), a0              ; 03658C
        move.w  8(a0), 114(a4)          ; 036590
        jsr     $004D50.l               ; 036596
        move.l  #$000365A2, (a4)        ; 03659C
        tst.b   124(a4)                 ; 0365A2
        bpl.w   $035530                 ; 0365A6
        move.b  #1, 164(a4)             ; 0365AA
        bra.w   $0363FE                 ; 0365B0
