; hook call 8 of the record's routine table; on Z clear, hook call 4
        org     $00F012
        movea.l 404(a4), a0             ; 00F012
        movea.l 8(a0), a0               ; 00F016
        jsr     (a0)                    ; 00F01A
        beq.w   $00F530                 ; 00F01C
        movea.l 404(a4), a0             ; 00F020
        movea.l 4(a0), a0               ; 00F024
        jsr     (a0)                    ; 00F028
