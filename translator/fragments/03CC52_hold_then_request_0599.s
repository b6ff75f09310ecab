; request $0599 at the hold, else the frame tail
        org     $03CC52
        tst.b   124(a4)                 ; 03CC52
        bpl.w   $03C916                 ; 03CC56
        move.w  #$0599, d0              ; 03CC5A
        jsr     $6AA8.w                 ; 03CC5E
