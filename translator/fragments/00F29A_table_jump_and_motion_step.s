; jump through the table at A0; the motion step: x moved by the x speed,
; then the vertical motion step
        org     $00F29A
        movea.l 0(a0,d0.w), a0          ; 00F29A
        jmp     (a0)                    ; 00F29E
        move.l  80(a4), d0              ; 00F2A0
        add.l   d0, 24(a4)              ; 00F2A4
        jsr     $2F34.l                 ; 00F2A8
