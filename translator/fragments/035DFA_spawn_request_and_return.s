; the spawn's request $05CB queued, then the return
        org     $035DFA
        jsr     $6AA8.w                 ; 035DFA
        rts                             ; 035DFE
