; handler $00FEBA: past the alternate handler $00FEBE (the frame tail) to
; the call of the routine at offset 8 of the hook table
        org     $00FEB4
        move.l  #$0000FEBA, (a4)        ; 00FEB4
        bra.w   $00FEC2                 ; 00FEBA
        bra.w   $00EB0A                 ; 00FEBE frame tail
        movea.l 404(a4), a0             ; 00FEC2 hook table
        movea.l 8(a0), a0               ; 00FEC6
        jsr     (a0)                    ; 00FECA
