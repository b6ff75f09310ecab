; branch to the failure end of the move checks
        org     $01A772
        bra.w   $017A9C                 ; 01A772
