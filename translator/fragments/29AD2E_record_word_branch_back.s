; palette record read as code: the branch back to $29AD0C
        org     $29AD2E
        bra.s   $29AD0C                ; 29AD2E
