; Paused: the second side record's pending action, request $1E, then the
; message $06D726 through the shared tail at $009540.
        org     $009528
        lea     $300(a5), a4            ; 009528 second side record
        jsr     $014A3C.l               ; 00952C
        move.w  #$1E, d0                ; 009532
        jsr     $6AA8.w                 ; 009536
        lea     $06D726.l, a0           ; 00953A
