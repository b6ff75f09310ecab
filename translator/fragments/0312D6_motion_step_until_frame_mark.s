; moves by its x speed; on the frame mark (cleared) the handler becomes
; $0312F4, which marks the parent
        org     $0312D6
        move.l  #$000312DC, (a4)        ; 0312D6
        move.l  80(a4), d0              ; 0312DC x speed
        add.l   d0, 24(a4)              ; 0312E0
        bclr    #7, 125(a4)             ; 0312E4 frame mark
        beq.w   $0312F4                 ; 0312EA
        move.l  #$000312F4, (a4)        ; 0312EE
        jsr     $01A8C2.l               ; 0312F4 mark the parent
