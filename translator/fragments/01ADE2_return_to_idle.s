; return to idle: the move's flag bits and the two move bytes cleared, then
; the idle state installed and run at once
        org     $01ADE2
        andi.b  #$FE, 224(a4)           ; 01ADE2
        andi.b  #$E3, 227(a4)           ; 01ADE8
        andi.b  #$F7, 225(a4)           ; 01ADEE
        andi.b  #$FB, 229(a4)           ; 01ADF4
        clr.b   440(a4)                 ; 01ADFA
        clr.b   442(a4)                 ; 01ADFE
        move.l  #$0000EBC6, (a4)        ; 01AE02
        movea.l (a4), a0                ; 01AE08
        jmp     (a0)                    ; 01AE0A
