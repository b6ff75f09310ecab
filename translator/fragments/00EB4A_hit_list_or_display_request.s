; frame end: the hit-list step when bit 7 of side_flags_c is set, else the
; display request at $00EB60
        org     $00EB4A
        tst.b   $283C(a5)               ; 00EB4A
        bpl.w   $00EB60                 ; 00EB4E
        jsr     $013EB8.l               ; 00EB52 returns to 00EB58
