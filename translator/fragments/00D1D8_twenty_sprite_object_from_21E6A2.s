; object set-up: 20 sprites at tile map $0040 from the block at $21E6A2
        org     $00D1D8
        move.w  #$0040, d0              ; 00D1D8
        moveq   #20, d1                 ; 00D1DC
        lea     $0021E6A2.l, a0         ; 00D1DE
        bsr.w   $006BD2                 ; 00D1E4
