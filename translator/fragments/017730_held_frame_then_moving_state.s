; at the held last frame: variant 49, counter 8, handler $01774A (x moved by the
; speed, facing update), else animate
        org     $017730
        tst.b   124(a4)                 ; 017730
        bpl.w   $0173F0                 ; 017734
        move.w  #49, 114(a4)            ; 017738
        move.w  #8, 210(a4)             ; 01773E
        move.l  #$0001774A, (a4)        ; 017744
        move.l  80(a4), d0              ; 01774A
        add.l   d0, 24(a4)              ; 01774E
        jsr     $011618.l               ; 017752
