; supervisor state with interrupts masked, then a jump through the table at
; $003382 chosen by the byte at A2
        org     $00320C
        filler  2                       ; 00320C
        ori.w   #$6700, sr              ; 00320E
        movep.l $7E03(a2), d0           ; 003212
        move.b  (a2), d2                ; 003216
        nop                             ; 003218
        add.w   d2, d2                  ; 00321A
        add.w   d2, d2                  ; 00321C
        lea     $3382.w, a0             ; 00321E
        movea.l 0(a0,d2.w), a0          ; 003222
        jmp     (a0)                    ; 003226
