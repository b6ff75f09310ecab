; wipe set-up's last row word, then the wipe state: 8 pixels right per frame for
; obj_var_a + 1 frames, then x := -64 and the counter state $00DC44
        org     $00DC24
        move.w  #27, $5B48(a5)          ; 00DC24
        addq.w  #8, 24(a4)              ; 00DC2A
        subq.w  #1, 210(a4)             ; 00DC2E
        bpl.s   $00DC48                 ; 00DC32
        move.w  #$FFC0, 24(a4)          ; 00DC34
        move.l  #$0000DC44, (a4)        ; 00DC3A
        clr.w   210(a4)                 ; 00DC40
        subq.w  #1, 210(a4)             ; 00DC44
