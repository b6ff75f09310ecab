; words read as code: a loop that copies D1.b to D0.b, ORs into D2.b and reads a program-ROM
; byte without using it
        org     $2BC948
        move.b  d1, d0                 ; 2BC948
        ori.b   #$FC, d2               ; 2BC94A
        tst.b   $6000.w                ; 2BC94E
        bra.s   $2BC948                ; 2BC952
