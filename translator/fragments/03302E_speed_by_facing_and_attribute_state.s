; speed scale $DAAA, x speed turned by the facing, then the attribute lookup
; state $033048
        org     $03302E
        move.w  #$DAAA, 84(a4)          ; 03302E
        btst    #0, 49(a4)              ; 033034
        bne.w   $033042                 ; 03303A
        neg.l   80(a4)                  ; 03303E
        move.l  #$00033048, (a4)        ; 033042
        jsr     $012CB0.l               ; 033048
