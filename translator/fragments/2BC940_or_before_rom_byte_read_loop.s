; words read as code: D1.b copied to D0.b and an OR into D2.b, then the loop at $2BC948
        org     $2BC940
        move.b  d1, d0                 ; 2BC940
        ori.b   #$EE, d2               ; 2BC942
        nop                            ; 2BC946
