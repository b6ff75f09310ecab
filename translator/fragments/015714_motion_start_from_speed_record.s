; motion start: the speeds from the three longs at the pointer +198, the
; horizontal speed turned by bit 0 of +300, then the motion step (handler
; $015742)
        org     $015714
        jsr     $012346.l               ; 015714
        movea.l 198(a4), a0             ; 01571A
        move.l  (a0), 80(a4)            ; 01571E x speed
        move.l  4(a0), 92(a4)           ; 015722 gravity
        move.l  8(a0), 88(a4)           ; 015728 height speed
        btst    #0, 300(a4)             ; 01572E
        bne.w   $01573C                 ; 015734
        neg.l   80(a4)                  ; 015738
        move.l  #$00015742, (a4)        ; 01573C
