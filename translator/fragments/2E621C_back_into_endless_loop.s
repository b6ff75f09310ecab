; data read as code: a branch back into the endless loop at $2E61FE
        org     $2E621C
        bra.s   $2E61FE                 ; 2E621C
