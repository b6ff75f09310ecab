; after the frame hook: Z clear goes back to the shared frame tail, Z set runs
; the attack selection
        org     $00EDA2
        bne.w   $00EB0A                 ; 00EDA2
