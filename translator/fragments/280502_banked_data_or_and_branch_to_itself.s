; banked program ROM data that decodes as an OR of $40 into D0.b followed by
; a branch to itself
        org     $280502
        ori.b   #$40, d0                ; 280502
        bra.s   $280506                 ; 280506
