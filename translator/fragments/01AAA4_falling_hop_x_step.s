; falling part of the hop: x moved by the x speed, then the screen-edge clamp
        org     $01AAA4
        move.l  80(a4), d0              ; 01AAA4
        add.l   d0, 24(a4)              ; 01AAA8
        bsr.w   $01AAEA                 ; 01AAAC
