; scene object set-up at (120, 176), action 24
        org     $060FCC
        move.b  $5CE(a5), 218(a4)       ; 060FCC
        move.b  #0, 48(a4)              ; 060FD2
        move.b  #1, 49(a4)              ; 060FD8
        move.w  #$0100, 44(a4)          ; 060FDE
        move.w  #24, 112(a4)            ; 060FE4
        move.w  #0, 114(a4)             ; 060FEA
        move.w  #120, 24(a4)            ; 060FF0
        move.w  #176, 28(a4)            ; 060FF6
        bra.w   $05EDEE                 ; 060FFC
