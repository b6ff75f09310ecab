; actor start: full size, action 30 variant 166, a 600-frame countdown; when
; it runs out the actor is launched with an acceleration and lifted by a
; negative gravity
        org     $0536D2
        move.w  #$FFFF, 46(a4)          ; 0536D2
        move.w  #30, 112(a4)            ; 0536D8
        move.w  #166, 114(a4)           ; 0536DE
        move.w  196(a4), 44(a4)         ; 0536E4
        move.w  #600, 210(a4)           ; 0536EA
        move.l  #$000536F6, (a4)        ; 0536F0
        subq.w  #1, 210(a4)             ; 0536F6
        bmi.s   $0536FE                 ; 0536FA
        rts                             ; 0536FC
        move.l  #$00018000, 80(a4)      ; 0536FE
        move.l  #$00000400, 194(a4)     ; 053706
        move.l  #$FFFFFEF0, 92(a4)      ; 05370E gravity
        move.w  #$FFD0, 24(a4)          ; 053716
        move.l  #$00053722, (a4)        ; 05371C
        move.l  194(a4), d0             ; 053722
        add.l   80(a4), d0              ; 053726
        add.l   d0, 24(a4)              ; 05372A
        move.l  d0, 80(a4)              ; 05372E
        jsr     $2F34.w                 ; 053732 vertical motion
