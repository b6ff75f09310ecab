; the other side's frame flags become the button pick; request $0349
        org     $04516C
        move.b  125(a3), 420(a4)        ; 04516C
        move.w  #$0349, d0              ; 045172
        jsr     $6AA8.w                 ; 045176
