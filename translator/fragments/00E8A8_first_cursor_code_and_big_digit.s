; the first player's code kept, the cursor byte stepped, and one big digit
; drawn at cell $72AA (its displacement word $62AE reads BHI.S $00E85A)
        org     $00E8A8
        move.w  d0, $62AE(a5)           ; 00E8A8
        add.b   d6, $D6(a4)             ; 00E8AC
        move.w  #$0002, $3C0004.l       ; 00E8B0 VRAM modulo
        move.w  #$72AA, d0              ; 00E8B8 cell
        swap    d0                      ; 00E8BC
        move.w  #$2441, d0              ; 00E8BE tile
        add.b   (a0)+, d0               ; 00E8C2
        jsr     $6620.w                 ; 00E8C4 2 x 2 block
