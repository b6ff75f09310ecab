; near follower: x of aux record 0 times 1 + $36DB/65536, its height and scale
        org     $05164E
        move.l  $30C6(a5), d0           ; 05164E
        move.l  d0, 24(a4)              ; 051652
        move.w  #$36DB, d1              ; 051656
        jsr     $2DF4.w                 ; 05165A
        add.l   d0, 24(a4)              ; 05165E
        move.l  $30CE(a5), 32(a4)       ; 051662
        move.w  $30DC(a5), 46(a4)       ; 051668
        jsr     $769E.w                 ; 05166E
        jsr     $732C.w                 ; 051672
        jsr     $6E4C.w                 ; 051676
        rts                             ; 05167A
