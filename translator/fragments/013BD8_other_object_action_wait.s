; waits until the other object's action variant is cleared, then gives both
; records new handlers; the handler is installed by the store at $013BD8
        org     $013BD8
        move.l  #$00013BDE, (a4)        ; 013BD8 handler := the wait below
        movea.l 182(a4), a0             ; 013BDE the other object
        bsr.w   $013EA6                 ; 013BE2 its action variant non-zero?
        nop                             ; 013BE6
        bne.w   $011228                 ; 013BE8 still set: animation tail
        move.l  #$00013C10, (a0)        ; 013BEC other object's next handler
        move.l  #$00013BF8, (a4)        ; 013BF2 own next handler
        jmp     $011228(pc)             ; 013BF8 animation tail
