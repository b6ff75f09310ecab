; effect child: its handler $032826, which first sets the parent's flags
        org     $032820
        move.l  #$00032826, (a4)        ; 032820
        jsr     $01A8C2.l               ; 032826
