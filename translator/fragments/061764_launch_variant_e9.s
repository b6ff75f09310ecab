; scene object launch: variant $E9, key $0300, palette component A5+$590,
; then the centre start
        org     $061764
        move.w  #$00E9, 114(a4)         ; 061764
        move.w  #$0300, 44(a4)          ; 06176A
        move.b  $590(a5), 48(a4)        ; 061770
        bra.w   $05ED98                 ; 061776
