; move check that never matches
        org     $017DE4
        bra.w   $017A9C                 ; 017DE4
