; Scene set-up: the next scene step $01F056, palette group 0, the state reset.
        org     $01F03E
        move.l  #$0001F056, $500(a5)    ; 01F03E
        moveq   #0, d0                  ; 01F046
        jsr     $3CDC.w                 ; 01F048 palette group
        bsr.w   $01FEEE                 ; 01F04C state reset
