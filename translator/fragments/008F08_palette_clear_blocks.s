; start-up palette clear: sixteen blocks of D0-D7 stored downward from A0
; ($400200 at the start), the backdrop colour, palette bank 1, then the
; work RAM clear
        org     $008F08
        movem.l d0-d7, -(a0)            ; 008F08
        movem.l d0-d7, -(a0)            ; 008F0C
        movem.l d0-d7, -(a0)            ; 008F10
        movem.l d0-d7, -(a0)            ; 008F14
        movem.l d0-d7, -(a0)            ; 008F18
        movem.l d0-d7, -(a0)            ; 008F1C
        movem.l d0-d7, -(a0)            ; 008F20
        movem.l d0-d7, -(a0)            ; 008F24
        movem.l d0-d7, -(a0)            ; 008F28
        movem.l d0-d7, -(a0)            ; 008F2C
        movem.l d0-d7, -(a0)            ; 008F30
        movem.l d0-d7, -(a0)            ; 008F34
        movem.l d0-d7, -(a0)            ; 008F38
        movem.l d0-d7, -(a0)            ; 008F3C
        movem.l d0-d7, -(a0)            ; 008F40
        movem.l d0-d7, -(a0)            ; 008F44
        move.w  d0, $401FFE.l           ; 008F48 backdrop colour
        move.b  d0, $3A000F.l           ; 008F4E palette bank 1
        jsr     $002C7C.l               ; 008F54 work RAM clear
        rts                             ; 008F5A
