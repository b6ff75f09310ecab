; the second layer follows this record (scale from the first aux record)
        org     $0521A4
        move.w  $30DC(a5), 46(a4)       ; 0521A4
        move.w  24(a4), $3082(a5)       ; 0521AA
        move.w  28(a4), d0              ; 0521B0
        sub.w   32(a4), d0              ; 0521B4
        add.w   $6838(a5), d0           ; 0521B8
        move.w  d0, $3092(a5)           ; 0521BC
        jsr     $769E.w                 ; 0521C0 edge tracking
        jsr     $732C.w                 ; 0521C4
        jmp     $6E4C.w                 ; 0521C8
