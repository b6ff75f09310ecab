; facing update
        org     $00F572
        jsr     $11644.l                ; 00F572 facing update
