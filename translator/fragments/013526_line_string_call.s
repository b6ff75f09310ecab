; One line of the debug frame: the string writer with the attribute long $00200000.
        org     $013526
        move.l  #$00200000, d1          ; 013526
        jsr     $0061F8.l               ; 01352C string writer
