; command test on the side input
        org     $03589E
        move.l  #$000358A4, (a4)        ; 03589E
        jsr     $178C6.l                ; 0358A4 direction test
