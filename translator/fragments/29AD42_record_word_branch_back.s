; palette record read as code: the branch back to $29AD2E
        org     $29AD42
        bra.s   $29AD2E                ; 29AD42
