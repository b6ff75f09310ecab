; handler $04EF48: knock-back on the reaction bit, the flag-reset tail at the hold, else the frame tail
        org     $04EF42
        move.l  #$0004EF48, (a4)        ; 04EF42
        tst.b   209(a4)                 ; 04EF48
        bpl.s   $04EF54                 ; 04EF4C
        jmp     $0001AE96.l             ; 04EF4E knock-back start
        tst.b   124(a4)                 ; 04EF54
        bpl.w   $04E0C0                 ; 04EF58
        move.b  #1, 164(a4)             ; 04EF5C
        jmp     $0001AE0C.l             ; 04EF62 state-flag reset tail
