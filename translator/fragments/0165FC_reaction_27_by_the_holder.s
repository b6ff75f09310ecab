; reaction variant 27, the holder in A0 for the test at $016606
        org     $0165FC
        move.w  #27, 114(a4)            ; 0165FC
        movea.l 178(a4), a0             ; 016602 holder
