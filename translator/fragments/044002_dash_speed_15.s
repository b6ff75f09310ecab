; dash: speed 15.0 toward the facing side, scale $F000, variant from the move
; record
        org     $044002
        jsr     $012CB0.l               ; 044002 returns to 044008
        move.l  #$000F0000, 80(a4)      ; 044008
        move.w  #$F000, 84(a4)          ; 044010
        btst    #0, 49(a4)              ; 044016
        bne.w   $044024                 ; 04401C
        neg.l   80(a4)                  ; 044020
        movea.l 202(a4), a0             ; 044024
        move.w  2(a0), 114(a4)          ; 044028
        jsr     $004D50.l               ; 04402E returns to 044034
