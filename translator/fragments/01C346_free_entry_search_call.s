; roulette: the free-entry search
        org     $01C346
        bsr.w   $01C494                 ; 01C346
