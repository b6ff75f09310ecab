; Loop tail of the per-side spawner: the new task's marks, the next slot.
        org     $0240B0
        move.b  d4, 210(a1)             ; 0240B0
        move.w  d2, 198(a1)             ; 0240B4
        addq.w  #2, d6                  ; 0240B8
        addq.w  #1, d2                  ; 0240BA
        dbra    d5, $024022             ; 0240BC
        rts                             ; 0240C0
