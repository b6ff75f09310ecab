; palette record read as code: byte copies D1 to D0, then a loop that adds one
; to D7.b, loads 63 into D7 and branches back
        org     $29FFD8
        move.b  d1, d0                  ; 29FFD8
        move.b  d1, d0                  ; 29FFDA
        move.b  d1, d0                  ; 29FFDC
        move.b  d1, d0                  ; 29FFDE
        move.b  d1, d0                  ; 29FFE0
        move.b  d1, d0                  ; 29FFE2
        move.b  d1, d0                  ; 29FFE4
        move.b  d1, d0                  ; 29FFE6
        move.b  d1, d0                  ; 29FFE8
        addi.b  #1, d7                  ; 29FFEA
        moveq   #63, d7                 ; 29FFEE
        bra.s   $29FFEA                 ; 29FFF0
