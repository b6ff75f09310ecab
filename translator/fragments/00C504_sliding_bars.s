; sliding bars: the x speed, a wait of obj_var_a frames, then the move, with
; the drawing flag set once the watched record's byte +212 is negative
        org     $00C504
        move.l  #$000C0000, 80(a4)      ; 00C504
        bra.w   $00C5EA                 ; 00C50C
        move.w  #$14C0, d0              ; 00C510 bar that slides left
        moveq   #7, d1                  ; 00C514
        lea     $21B812.l, a0           ; 00C516
        jsr     $6BD2.w                 ; 00C51C object set-up
        jsr     $6D82.w                 ; 00C520 bar rows
        move.w  #8, 96(a4)              ; 00C524
        bset    #5, 144(a4)             ; 00C52A
        move.l  #$FFF60000, 80(a4)      ; 00C530
        move.w  #18, 210(a4)            ; 00C538
        tst.b   $5924(a5)               ; 00C53E
        beq.s   $00C552                 ; 00C542
        move.w  #15, 210(a4)            ; 00C544
        move.l  #$FFF40000, 80(a4)      ; 00C54A
        bra.w   $00C5EA                 ; 00C552
