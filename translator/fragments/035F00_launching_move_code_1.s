; launching special move, state code 1: the command's buttons of byte +131
; of A3 moved into +121, then the move start at $02FD9C
        org     $035F00
        move.b  131(a3), 121(a3)        ; 035F00
        bra.w   $02FD9C                 ; 035F06
