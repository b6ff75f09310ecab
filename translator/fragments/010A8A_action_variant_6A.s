; Action variant $6A, then on to the attribute index.
        org     $010A8A
        move.w  #$006A, 114(a4)         ; 010A8A
        bra.s   $010AC8                 ; 010A90
