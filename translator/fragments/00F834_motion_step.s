; per-frame handler of the state started at $00F822: horizontal move, then the
; vertical motion step
        org     $00F834
        move.l  80(a4), d0              ; 00F834
        add.l   d0, 24(a4)              ; 00F838
        jsr     $2F34.l                 ; 00F83C returns to 00F842
