; scene object with display key $0800, then the shared set-up at $05ED98
        org     $0601B8
        move.w  #$0800, 44(a4)          ; 0601B8
        bra.w   $05ED98                 ; 0601BE
