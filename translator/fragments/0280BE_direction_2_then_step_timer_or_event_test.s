; direction code 2 and bit 1 of +372; a running step counts its timer, else the event test
        org     $0280BE
        move.b  #2, (a6)                ; 0280BE
        ori.b   #$02, 372(a4)           ; 0280C2
        tst.b   371(a4)                 ; 0280C8
        bne.s   $028086                 ; 0280CC
        jsr     $026796(pc)             ; 0280CE
