; refusal of the move checks of this group
        org     $017DE4
        bra.w   $017A9C                 ; 017DE4
