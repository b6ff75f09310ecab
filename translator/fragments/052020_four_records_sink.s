; four records sink: heights 90, 80, 80 and 90, then each frame lowered until record 2's is negative
        org     $052020
        move.l  #$00052026, (a4)        ; 052020
        move.w  #90, 32(a4)             ; 052026
        move.w  #80, $31CE(a5)          ; 05202C
        move.w  #80, $32CE(a5)          ; 052032
        move.w  #90, $33CE(a5)          ; 052038
        move.l  #$00052044, (a4)        ; 05203E
        tst.b   $353E(a5)               ; 052044
        bmi.s   $0520A0                 ; 052048
        move.l  #$00052050, (a4)        ; 05204A
        subi.l  #$0000C000, 32(a4)      ; 052050
        subi.l  #$00006AAB, $33CE(a5)   ; 052058
