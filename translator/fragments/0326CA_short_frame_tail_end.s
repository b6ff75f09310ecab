; end of a frame tail without collision lists: short hit reaction, display request
        org     $0326CA
        jsr     $011C16.l               ; 0326CA
        jmp     $005152.l               ; 0326D0
