; State hand-over: the chosen state routine becomes the handler (or the idle
; state when none was chosen), and the handler is entered at once.
        org     $014B80
        tst.l   308(a4)                 ; 014B80 state routine chosen?
        beq.s   $014B90                 ; 014B84
        move.l  308(a4), (a4)           ; 014B86
        clr.l   308(a4)                 ; 014B8A
        bra.s   $014B96                 ; 014B8E
        move.l  #$0000EBC6, (a4)        ; 014B90 idle state
        movea.l (a4), a0                ; 014B96
        jmp     (a0)                    ; 014B98
