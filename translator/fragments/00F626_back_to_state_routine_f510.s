; back to the state routine $00F510 and the frame tail
        org     $00F626
        bra.s   $00F5CC                 ; 00F626
