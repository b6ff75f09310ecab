; scene object launch: palette component A5+$590, key $0500, variant $E5,
; then the centre start
        org     $05DE8C
        move.b  $590(a5), 48(a4)        ; 05DE8C
        move.w  #$0500, 44(a4)          ; 05DE92
        move.w  #$00E5, 114(a4)         ; 05DE98
        bra.w   $05ED98                 ; 05DE9E
