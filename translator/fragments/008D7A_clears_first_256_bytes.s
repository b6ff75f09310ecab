; clears the first 256 bytes of work RAM keeping the frame counter and the seed, then re-initialises
        org     $008D78
        filler  2                      ; 008D78 the code starts at 008D7A
        or.l    (a0)+, d0              ; 008D7A
        jsr     $2C94.l                ; 008D7C
        move.w  (a7)+, -$7F68(a5)      ; 008D82
        move.l  (a7)+, -$7F6C(a5)      ; 008D86
        move.l  $6D720.l, -$8000(a5)   ; 008D8A
        move.w  $6D724.l, -$7FFC(a5)   ; 008D92
        jsr     $A410.l                ; 008D9A
        jsr     $A168.l                ; 008DA0
        jmp     $C00444.l              ; 008DA6
