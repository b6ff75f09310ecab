; facing set: the reach test of the other record; clear: the motion step
        org     $00F2BC
        btst    #0, 49(a4)              ; 00F2BC
        beq.w   $00F224                 ; 00F2C2
        bsr.w   $00F9C4                 ; 00F2C6
