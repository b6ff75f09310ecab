; vertical motion step under its own handler
        org     $03C1A0
        move.l  #$0003C1A6, (a4)        ; 03C1A0
        jsr     $2F34.l                 ; 03C1A6 vertical motion step
