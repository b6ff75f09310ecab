; flier start: x pixel -16, on the ground, speeds 2.5 across and -2.0 up with
; gravity -1/32; each frame the vertical step, then faster across; past 528
; one of eight continuations at random
        org     $0540DC
        move.w  #$FFF0, 24(a4)          ; 0540DC
        move.w  #0, 32(a4)              ; 0540E2
        move.l  #$00028000, 80(a4)      ; 0540E8
        move.l  #$FFFE0000, 88(a4)      ; 0540F0
        move.l  #$FFFFF800, 92(a4)      ; 0540F8
        move.l  #$00054106, (a4)        ; 054100
        jsr     $2F34.w                 ; 054106
        addi.l  #$00000280, 80(a4)      ; 05410A
        move.l  80(a4), d0              ; 054112
        add.l   d0, 24(a4)              ; 054116
        cmpi.w  #528, 24(a4)            ; 05411A
        bge.w   $05431A                 ; 054120
        bra.w   $052AB0                 ; 054124
