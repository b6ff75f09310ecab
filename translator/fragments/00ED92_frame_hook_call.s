; frame-hook call through A0 (the long +8 of the hook table)
        org     $00ED92
        jsr     (a0)                    ; 00ED92
