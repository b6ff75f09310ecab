; Result record: placed at (118, 88), the second at (190, 88) when its
; partner is shown; the backdrop flashes $FFFF, $4F00, then 0.
        org     $0220FC
        clr.w   $278C(a5)               ; 0220FC extra_wait_count
        movea.l 132(a4), a0             ; 022100
        addq.b  #1, 209(a0)             ; 022104
        move.l  #$0002210E, (a4)        ; 022108
        move.w  #88, 38(a4)             ; 02210E
        move.w  #118, 36(a4)            ; 022114
        tst.b   209(a4)                 ; 02211A
        beq.s   $022136                 ; 02211E first record
        movea.l 136(a4), a0             ; 022120 partner
        tst.b   206(a0)                 ; 022124
        beq.s   $02219A                 ; 022128
        move.w  #88, 38(a4)             ; 02212A
        move.w  #190, 36(a4)            ; 022130
        jsr     $021D1A.l               ; 022136
        andi.b  #$FD, $2787(a5)         ; 02213C
        move.w  #$FFFF, $5930(a5)       ; 022142 backdrop white
        move.w  #2, 210(a4)             ; 022148
        clr.b   207(a4)                 ; 02214E
        move.l  #$00022158, (a4)        ; 022152
        subq.w  #1, 210(a4)             ; 022158
        bpl.s   $02219A                 ; 02215C
        addq.b  #1, 207(a4)             ; 02215E
        cmpi.b  #2, 207(a4)             ; 022162
        beq.w   $022180                 ; 022168
