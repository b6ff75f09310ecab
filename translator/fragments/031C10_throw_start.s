; throw start: the variants for a throw without bit 4 of the button pick, the
; speeds by the facing, the hold bits cleared on both fighters, the two
; follow-up steps and the animation restart
        org     $031C10
        move.w  #156, 210(a4)           ; 031C10
        move.w  #159, $D6(a4)           ; 031C16
        swap    d0                      ; 031C1C
        move.l  #$00020000, 88(a4)      ; 031C1E
        move.w  d0, 196(a4)             ; 031C26
        move.l  #$000A0000, 80(a4)      ; 031C2A
        btst    #0, 49(a4)              ; 031C32 facing
        bne.w   $031C40                 ; 031C38
        neg.l   80(a4)                  ; 031C3C
        move.l  #$00002800, 92(a4)      ; 031C40
        move.w  #$D400, 84(a4)          ; 031C48
        andi.b  #$BF, 225(a4)           ; 031C4E
        movea.l 182(a4), a0             ; 031C54 other fighter
        andi.b  #$BF, 225(a0)           ; 031C58
        move.l  #$00031DC2, 412(a4)     ; 031C5E
        move.l  #$00031E30, 416(a4)     ; 031C66
        move.w  210(a4), 114(a4)        ; 031C6E
        move.w  #$FFFF, 120(a4)         ; 031C74
        jsr     $004D50.l               ; 031C7A animation step
