; hook 2
        org     $00F342
        jsr     (a0)                    ; 00F342
