; words read as code: long reads below A0 and through A2, A3, A4, A6 and A7, the long below A6
; added to A5, an OR into the byte below A0, a copy and an OR, in a loop that nothing ends
        org     $2B9FC6
        move.l  -(a0), d0              ; 2B9FC6
        move.l  (a2), d5               ; 2B9FC8
        move.l  (a3), d5               ; 2B9FCA
        adda.l  -(a6), a5              ; 2B9FCC
        move.l  -(a0), d0              ; 2B9FCE
        move.l  (a4), d5               ; 2B9FD0
        ori.b   #$15, -(a0)            ; 2B9FD2
        move.l  (a6), d5               ; 2B9FD6
        move.l  -(a0), d0              ; 2B9FD8
        move.l  (a7), d5               ; 2B9FDA
        move.b  d1, d0                 ; 2B9FDC
        ori.b   #$18, d2               ; 2B9FDE
        bra.s   $2B9FC6                ; 2B9FE2
