; scene object launch: variant 246, palette component A5+$5CF, key $0180,
; then the centre start
        org     $0614A8
        move.w  #246, 114(a4)           ; 0614A8
        move.b  $5CF(a5), 48(a4)        ; 0614AE
        move.w  #$0180, 44(a4)          ; 0614B4
        bra.w   $05ED98                 ; 0614BA
