; fader colour loop: the packed colour word and its high byte for the
; colour splitter
        org     $004AF6
        move.b  (a0), d4                ; 004AF6
        move.w  (a0)+, d3               ; 004AF8
        bsr.w   $0044EC                 ; 004AFA
