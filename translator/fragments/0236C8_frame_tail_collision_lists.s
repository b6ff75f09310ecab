; end of a frame tail: the two collision lists, the display request
        org     $0236C8
        jsr     $00313A.l               ; 0236C8
        jsr     $003152.l               ; 0236CE
        jmp     $005152.l               ; 0236D4
