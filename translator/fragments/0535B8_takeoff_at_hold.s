; wait for the held frame, then take off (speeds, acceleration, gravity,
; variant 159) into the flight state $0535EC
        org     $0535B8
        tst.b   124(a4)                 ; 0535B8
        bpl.w   $052AB0                 ; 0535BC
        move.l  #$00008000, 80(a4)      ; 0535C0
        move.l  #$00002800, 194(a4)     ; 0535C8
        move.l  #$00010000, 88(a4)      ; 0535D0
        move.l  #$FFFFFC00, 92(a4)      ; 0535D8
        move.w  #159, 114(a4)           ; 0535E0
        move.l  #$000535EC, (a4)        ; 0535E6
