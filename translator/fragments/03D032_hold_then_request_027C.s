; wind-up: request $027C at the hold, else the frame tail
        org     $03D032
        tst.b   124(a4)                 ; 03D032
        bpl.w   $03C916                 ; 03D036
        move.w  #$027C, d0              ; 03D03A
        jsr     $6AA8.w                 ; 03D03E
