; launched state start from the motion record at +198 (x speed, height speed,
; gravity, speed scale); the speed negated for a clear bit 0 of byte +300,
; handler $015DF8 (the gravity scaled)
        org     $015DC4
        jsr     $012346.l               ; 015DC4
        movea.l 198(a4), a0             ; 015DCA
        move.l  (a0), 80(a4)            ; 015DCE
        move.l  8(a0), 88(a4)           ; 015DD2
        move.l  12(a0), 92(a4)          ; 015DD8
        move.w  16(a0), 84(a4)          ; 015DDE
        btst    #0, 300(a4)             ; 015DE4
        bne.w   $015DF2                 ; 015DEA
        neg.l   80(a4)                  ; 015DEE
        move.l  #$00015DF8, (a4)        ; 015DF2
        move.l  92(a4), d0              ; 015DF8
        move.w  84(a4), d1              ; 015DFC
        jsr     $2DF4.l                 ; 015E00
