; Animation tail without the collision lists, and the switch to the handler
; kept in the record's first handler slot.
        org     $011228
        jsr     $004D50.l               ; 011228 animation step
        bsr.w   $011A54                 ; 01122E hit reaction
        nop                             ; 011232
        jmp     $005152.l               ; 011234 display request
