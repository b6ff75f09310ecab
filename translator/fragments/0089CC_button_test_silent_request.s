; button test or a silent request
        org     $0089CC
        tst.b   $10FD82.l              ; 0089CC
        bne.s   $0089D8                ; 0089D2
        bsr.w   $008BAC                ; 0089D4
        movem.l d0-d1/a0, -(a7)        ; 0089D8
        move.w  #0, d0                 ; 0089DC
        bsr.w   $006AA8                ; 0089E0
