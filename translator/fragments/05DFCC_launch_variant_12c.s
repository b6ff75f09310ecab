; scene drifter launch: palette component A5+$5D0, key $0200, variant $012C,
; then the centre start
        org     $05DFCC
        move.b  $5D0(a5), 48(a4)        ; 05DFCC
        move.w  #$0200, 44(a4)          ; 05DFD2
        move.w  #$012C, 114(a4)         ; 05DFD8
        bra.w   $05ED98                 ; 05DFDE
