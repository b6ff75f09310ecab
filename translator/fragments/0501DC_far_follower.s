; far follower: x of aux record 0 scaled by $2492/65536, height of aux record 1
        org     $0501DC
        move.l  $30C6(a5), d0           ; 0501DC
        move.w  #$2492, d1              ; 0501E0
        jsr     $2DF4.w                 ; 0501E4
        move.l  d0, 24(a4)              ; 0501E8
        move.l  $31CE(a5), 32(a4)       ; 0501EC
        move.w  $30DC(a5), 46(a4)       ; 0501F2
        jsr     $732C.w                 ; 0501F8
        jmp     $6E4C.w                 ; 0501FC
