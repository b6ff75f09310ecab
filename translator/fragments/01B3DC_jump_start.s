; jump start: variant $EE, rising at 8 pixels a frame less 0.5 a frame,
; animation restarted
        org     $01B3DC
        move.w  #$00EE, 114(a4)         ; 01B3DC
        move.l  #$00080000, 88(a4)      ; 01B3E2
        move.l  #$00008000, 92(a4)      ; 01B3EA
        move.w  #$FFFF, 120(a4)         ; 01B3F2
        jsr     $4D50.l                 ; 01B3F8 animation step
