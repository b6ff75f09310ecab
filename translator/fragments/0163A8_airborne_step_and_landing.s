; airborne step: x moved by its speed, the vertical motion step, then the frame
; tail in the air or the landing set-up
        org     $0163A8
        move.l  80(a4), d0              ; 0163A8
        add.l   d0, 24(a4)              ; 0163AC
        jsr     $002F34.l               ; 0163B0 vertical motion step
        bne.w   $014AB8                 ; 0163B6 in the air
        jsr     $010C04.l               ; 0163BA landing table walk
