; the two counters of $0024AA set up (1/0 and 1/27), then drawn every frame
        org     $00E1E6
        move.l  #$0000E20A, (a4)        ; 00E1E6
        ori.b   #$0A, $2785(a5)         ; 00E1EC
        move.w  #1, $5B42(a5)           ; 00E1F2
        move.w  #0, $5B44(a5)           ; 00E1F8
        move.w  #1, $5B46(a5)           ; 00E1FE
        move.w  #27, $5B48(a5)          ; 00E204
        jsr     $24AA.w                 ; 00E20A returns to 00E20E
