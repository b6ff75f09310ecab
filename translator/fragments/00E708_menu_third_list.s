; menu page: the third string list, chosen by the high byte of +$D6
        org     $00E708
        moveq   #0, d0                  ; 00E708
        move.b  $D6(a4), d0             ; 00E70A
        add.w   d0, d0                  ; 00E70E
        add.w   d0, d0                  ; 00E710
        movem.l d0, -(a7)               ; 00E712
        lea     $06E452.l, a0           ; 00E716
        movea.l 0(a0,d0.w), a0          ; 00E71C
        jsr     $6570.w                 ; 00E720 string list
