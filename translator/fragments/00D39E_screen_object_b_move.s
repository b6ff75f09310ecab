; Screen object B's move: the whole-pixel step +80 each frame; at the end
; it jumps to x = -64 and waits 8 frames (6 with the quick flag) from $00D3CC.
        org     $00D39E
        move.w  80(a4), d0              ; 00D39E
        add.w   d0, 24(a4)              ; 00D3A2
        subq.w  #1, 210(a4)             ; 00D3A6
        bpl.w   $00D312                 ; 00D3AA
        move.w  #$FFC0, 24(a4)           ; 00D3AE
        move.l  #$0000D3CC, (a4)        ; 00D3B4
        move.w  #8, 210(a4)             ; 00D3BA
