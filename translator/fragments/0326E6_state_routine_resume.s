; End of a state: the kept state routine becomes the handler (used once), or
; the idle state when none is kept; then the new handler runs.
        org     $0326E4
        filler  2                       ; 0326E4 the code starts at 0326E6
        beq.w   $0326F4                 ; 0326E6 nothing kept
        move.l  308(a4), (a4)           ; 0326EA
        clr.l   308(a4)                 ; 0326EE
        bra.s   $0326FC                 ; 0326F2
        .word   $297C, $0000, $EBC6, $0000 ; 0326F4 move.l #$0000EBC6, 0(a4)
        movea.l (a4), a0                ; 0326FC
        jmp     (a0)                    ; 0326FE
