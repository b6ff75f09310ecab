; counted motion loop, then a wait on the other record's byte +212
        org     $00C7C4
        filler  2                       ; 00C7C4
        move.w  30(a4), 28(a4)          ; 00C7C6
        move.w  $D6(a4), 210(a4)        ; 00C7CC
        move.l  #$0000C7D8, (a4)        ; 00C7D2
        move.w  84(a4), d0              ; 00C7D8
        add.w   d0, 28(a4)              ; 00C7DC
        subq.w  #1, 210(a4)             ; 00C7E0
        bpl.s   $00C806                 ; 00C7E4
        movea.l 198(a4), a0             ; 00C7E6
        st      212(a0)                 ; 00C7EA
        move.l  #$0000C7F4, (a4)        ; 00C7EE
        movea.l 198(a4), a0             ; 00C7F4
        tst.b   212(a0)                 ; 00C7F8
        beq.s   $00C7C6                 ; 00C7FC
        bmi.s   $00C806                 ; 00C7FE
        move.b  #1, 144(a4)             ; 00C800
        bsr.w   $00732C                 ; 00C806
