; the scene's objects, the text table, a white backdrop; then each frame the
; wait for a button (bits 3-6 of the late presses) unless a side has joined
        org     $05DD6C
        clr.w   210(a4)                 ; 05DD6C
        lea     $0798F2.l, a1           ; 05DD70
        bsr.w   $05D400                 ; 05DD76
        move.l  #$002982E8, 136(a4)     ; 05DD7A
        move.w  #$7FFF, $5930(a5)       ; 05DD82
        move.l  #$0005DD8E, (a4)        ; 05DD88
        move.b  $2814(a5), d0           ; 05DD8E joined?
        andi.b  #$18, d0                ; 05DD92
        bne.s   $05DDBA                 ; 05DD96
        move.b  $5A7D(a5), d0           ; 05DD98 buttons
        andi.w  #$0078, d0              ; 05DD9C
        beq.s   $05DDBA                 ; 05DDA0
        clr.w   $5930(a5)               ; 05DDA2
        jsr     $2B54.w                 ; 05DDA6 task system
        jsr     $6C70.w                 ; 05DDAA
        move.w  #$000E, d0              ; 05DDAE
        jsr     $6AA8.w                 ; 05DDB2
        bra.w   $062DE0                 ; 05DDB6
        tst.w   210(a4)                 ; 05DDBA first waiting frame?
        beq.s   $05DDC2                 ; 05DDBE
        rts                             ; 05DDC0
        move.w  #$FFFF, 210(a4)         ; 05DDC2
        move.l  #$0005DDD0, (a4)        ; 05DDC8
        rts                             ; 05DDCE
