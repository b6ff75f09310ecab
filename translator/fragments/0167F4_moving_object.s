; States of a moving object: scaled flight with a countdown, landing,
; second rise, hold and the hand-over at the end of the animation.
        org     $0167F4
        movea.l 194(a4), a0             ; 0167F4 script
        move.w  2(a0), 114(a4)          ; 0167F8
        jsr     $004D50.l               ; 0167FE
        move.l  #$0001680A, (a4)        ; 016804
        move.l  80(a4), d0              ; 01680A
        move.w  84(a4), d1              ; 01680E
        jsr     $002DF4.l               ; 016812 speed scale
        move.l  d0, 80(a4)              ; 016818
        subq.w  #1, 210(a4)             ; 01681C countdown
        bpl.w   $01682A                 ; 016820
        move.l  #$0001682A, (a4)        ; 016824 unscaled from now on
        move.l  80(a4), d0              ; 01682A
        add.l   d0, 24(a4)              ; 01682E
        jsr     $002F34.l               ; 016832 vertical motion
        bne.w   $014AB8                 ; 016838 still in the air
        moveq   #0, d0                  ; 01683C
        move.b  303(a4), d0             ; 01683E
        bsr.w   $0169F8                 ; 016842
