; resume the saved state (cleared when taken), else the idle state $00EBC6
        org     $02EA2C
        tst.l   308(a4)                 ; 02EA2C
        beq.w   $02EA3E                 ; 02EA30
        move.l  308(a4), (a4)           ; 02EA34
        clr.l   308(a4)                 ; 02EA38
        bra.s   $02EA44                 ; 02EA3C
        move.l  #$0000EBC6, (a4)        ; 02EA3E idle state
        movea.l (a4), a0                ; 02EA44
        jmp     (a0)                    ; 02EA46
