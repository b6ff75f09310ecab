; palette record read as code: D0.b := D1.b, D6.b lowered and raised again around D7 minus the
; long at A7 + $7CFC and D4 := $1C, then on into the stack adjustment at $2A4A52
        org     $2A4A46
        move.b  d1, d0                 ; 2A4A46
        subq.b  #1, d6                 ; 2A4A48
        sub.l   $7CFC(a7), d7          ; 2A4A4A
        moveq   #28, d4                ; 2A4A4E
        addq.b  #1, d6                 ; 2A4A50
