; action variant 19 when bit 3 of +224 is set, handler $00F1D8: the call of
; the routine at offset 8 of the fighter's hook table
        org     $00F1C2
        btst    #3, 224(a4)             ; 00F1C2
        beq.w   $00F1D2                 ; 00F1C8
        move.w  #19, 114(a4)            ; 00F1CC
        move.l  #$0000F1D8, (a4)        ; 00F1D2
        movea.l 404(a4), a0             ; 00F1D8 hook table
        movea.l 8(a0), a0               ; 00F1DC
        jsr     (a0)                    ; 00F1E0
