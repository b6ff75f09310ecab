; scene object launch: variant $0106, group A5+$5CF, index 2, key $0500
        org     $060164
        move.w  #$0106, 114(a4)         ; 060164
        move.b  $5CF(a5), 218(a4)       ; 06016A
        move.b  #2, 48(a4)              ; 060170
        move.w  #$0500, 44(a4)          ; 060176
        bra.w   $05ED98                 ; 06017C
