; object frame tail at $02FCB6 from its side test: with bit 7 of side_flags_c the
; side test, whose Z result runs the task handler again; then the two collision
; lists and the display request
        org     $02FCC2
        tst.b   $283C(a5)               ; 02FCC2
        bpl.w   $02FCD8                 ; 02FCC6
        jsr     $013EB8.l               ; 02FCCA
        bne.w   $02FCD8                 ; 02FCD0
        movea.l (a4), a0                ; 02FCD4
        jmp     (a0)                    ; 02FCD6
        jsr     $00313A.l               ; 02FCD8 first collision list
        jsr     $003152.l               ; 02FCDE second collision list
        jmp     $005152.l               ; 02FCE4 display request
