; text effect: the loop's closing branch back to the cell address step
        org     $00696A
        bra.s   $006904                 ; 00696A
