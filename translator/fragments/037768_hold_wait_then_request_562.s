; the frame tail until the animation holds, then request $0562
        org     $037768
        tst.b   124(a4)                 ; 037768 hold bit
        bpl.w   $0371EA                 ; 03776C frame tail
        move.w  #$0562, d0              ; 037770
        jsr     $6AA8.w                 ; 037774 request
