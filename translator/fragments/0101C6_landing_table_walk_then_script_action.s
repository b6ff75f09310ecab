; landed: the setting table walk; then the action word +4 of the move
; record and the animation step
        org     $0101C6
        bsr.w   $010C04                 ; 0101C6
        nop                             ; 0101CA
        movea.l 194(a4), a0             ; 0101CC
        move.w  4(a0), 114(a4)          ; 0101D0
        jsr     $4D50.l                 ; 0101D6
