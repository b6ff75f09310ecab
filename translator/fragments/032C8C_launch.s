; Launch of the test at $032C2C: speed 2.5 against the facing, height speed
; 10.0, gravity 0.5.
        org     $032C8C
        move.w  #97, 246(a4)            ; 032C8C
        move.l  #$00028000, 80(a4)      ; 032C92
        btst    #0, 49(a4)              ; 032C9A
        beq.s   facing_ok               ; 032CA0
        neg.l   80(a4)                  ; 032CA2
facing_ok:
        move.l  #$000A0000, 88(a4)      ; 032CA6
        move.l  #$00008000, 92(a4)      ; 032CAE
        move.w  216(a4), 114(a4)        ; 032CB6
        jsr     $004D50.l               ; 032CBC
