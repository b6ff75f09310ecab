; copies the parent's byte +58, turning $2F into $5C
        org     $023DB0
        filler  2                      ; 023DB0 the code starts at 023DB2
        movea.l 132(a4), a0            ; 023DB2
        move.b  58(a0), 58(a4)         ; 023DB6
        cmpi.b  #$2F, 58(a4)           ; 023DBC
        bne.s   $023DCA                ; 023DC2
        move.b  #$5C, 58(a4)           ; 023DC4
        rts                            ; 023DCA
