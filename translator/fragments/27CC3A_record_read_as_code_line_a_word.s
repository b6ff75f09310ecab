; palette record read as code: the long below A0 into D0, a branch over the
; rest of the record and a line-A word
        org     $27CC3A
        move.l  -(a0), d0               ; 27CC3A
        bra.s   $27CCB6                 ; 27CC3C
        filler  120                     ; 27CC3E
        .word   $A000                   ; 27CCB6 line A
