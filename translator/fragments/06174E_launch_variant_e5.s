; scene drifter launch: variant $E5, key $0300, palette component A5+$590,
; then the centre start
        org     $06174E
        move.w  #$00E5, 114(a4)         ; 06174E
        move.w  #$0300, 44(a4)          ; 061754
        move.b  $590(a5), 48(a4)        ; 06175A
        bra.w   $05ED98                 ; 061760
