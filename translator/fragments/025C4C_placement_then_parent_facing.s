; Placement on the parent, then the state $025C16 from the next frame on.
        org     $025C4C
        bsr.w   $024C36                 ; 025C4C placement on the parent
        move.l  #$00025C16, (a4)        ; 025C50
        bra.s   $025C16                 ; 025C56
