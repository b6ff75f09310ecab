; the mode's own scene: its set-up call, then scene $01B89E
        org     $022966
        jsr     $01E1B0.l               ; 022966
        move.l  #$0001B89E, $500(a5)    ; 02296C
        rts                             ; 022974
