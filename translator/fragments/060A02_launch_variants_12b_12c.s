; end of a drifter set-up (vertical speed -1/4) into the centre start at
; $05EDA4; then two launches: variant $012B with palette component A5+$5CF,
; key $0200, and variant $012C with A5+$5D0, key $0100
        org     $060A02
        move.l  #$FFFFC000, 84(a4)      ; 060A02
        bra.w   $05EDA4                 ; 060A0A
        move.w  #$012B, 114(a4)         ; 060A0E
        move.b  $5CF(a5), 48(a4)        ; 060A14
        move.w  #$0200, 44(a4)          ; 060A1A
        bra.w   $05ED98                 ; 060A20
        move.w  #$012C, 114(a4)         ; 060A24
        move.b  $5D0(a5), 48(a4)        ; 060A2A
        move.w  #$0100, 44(a4)          ; 060A30
        bra.w   $05ED98                 ; 060A36
