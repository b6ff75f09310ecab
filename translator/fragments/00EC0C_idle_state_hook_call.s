; facing update, then the idle state $00EBDE installed and the frame hook's
; routine at offset 8 called
        org     $00EC0C
        jsr     $011644.l               ; 00EC0C
        move.l  #$0000EBDE, (a4)        ; 00EC12
        movea.l 404(a4), a0             ; 00EC18
        movea.l 8(a0), a0               ; 00EC1C
        jsr     (a0)                    ; 00EC20
