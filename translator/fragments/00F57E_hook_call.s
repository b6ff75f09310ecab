; hook call through the record's routine table
        org     $00F57E
        movea.l 404(a4), a0             ; 00F57E
        movea.l 8(a0), a0               ; 00F582
        jsr     (a0)                    ; 00F586
