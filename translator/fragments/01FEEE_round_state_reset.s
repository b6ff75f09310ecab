; round-state reset: the frame record's scene bytes and counters cleared, the
; side flag bytes masked, the time display flags cut back and the play
; counters cleared
        org     $01FEEE
        clr.l   $5CE(a5)                ; 01FEEE
        clr.b   $5CA(a5)                ; 01FEF2
        clr.w   $5D4(a5)                ; 01FEF6 countdown_timer
        clr.w   $5D6(a5)                ; 01FEFA
        ori.b   #$80, $283A(a5)         ; 01FEFE side_flags_a
        andi.b  #$B4, $283A(a5)         ; 01FF04
        andi.b  #$80, $283B(a5)         ; 01FF0A side_flags_b
        andi.b  #$60, $283C(a5)         ; 01FF10 side_flags_c
        andi.b  #$70, $283D(a5)         ; 01FF16 side_flags_d
        ori.b   #$60, $283C(a5)         ; 01FF1C
        andi.b  #$7A, $2839(a5)         ; 01FF22 time_flags
        clr.w   $679A(a5)               ; 01FF28
        clr.w   $67D4(a5)               ; 01FF2C
        clr.b   $6812(a5)               ; 01FF30
        clr.b   $687B(a5)               ; 01FF34
        clr.w   $680E(a5)               ; 01FF38
        clr.w   $6810(a5)               ; 01FF3C
        rts                             ; 01FF40
