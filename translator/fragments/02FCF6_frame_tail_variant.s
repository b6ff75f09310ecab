; Frame tail end: side-flag hook, then the display request or the handler again.
        org     $02FCF4
        filler  2                       ; 02FCF4
        tst.b   $283C(a5)               ; 02FCF6 side flags
        bpl.w   $02FD0C                 ; 02FCFA
        jsr     $013EB8.l               ; 02FCFE side-flag hook
        bne.w   $02FD0C                 ; 02FD04
        movea.l (a4), a0                ; 02FD08 handler again, at once
        jmp     (a0)                    ; 02FD0A
        jmp     $005152.l               ; 02FD0C display request
