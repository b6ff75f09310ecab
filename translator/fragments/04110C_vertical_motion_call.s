; vertical motion step under its own handler
        org     $04110C
        move.l  #$00041112, (a4)        ; 04110C
        jsr     $2F34.l                 ; 041112 vertical motion step
