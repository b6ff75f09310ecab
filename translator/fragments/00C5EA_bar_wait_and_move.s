; sliding bars: wait, then move and watch the linked record
        org     $00C5E8
        filler  2                       ; 00C5E8
        move.l  #$0000C5F0, (a4)        ; 00C5EA
        subq.w  #1, 210(a4)             ; 00C5F0
        bpl.s   $00C614                 ; 00C5F4
        move.l  #$0000C5FC, (a4)        ; 00C5F6
        move.l  80(a4), d0              ; 00C5FC
        add.l   d0, 24(a4)              ; 00C600
        movea.l 198(a4), a0             ; 00C604 watched record
        tst.l   212(a0)                 ; 00C608
        bpl.s   $00C614                 ; 00C60C
        move.b  #1, 144(a4)             ; 00C60E
        jsr     $732C.w                 ; 00C614 scale request
