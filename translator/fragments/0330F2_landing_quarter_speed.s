; landing: height cleared, the speed quartered, variant +216 restarted
        org     $0330F2
        jsr     $0001AD94.l             ; 0330F2
        clr.l   32(a4)                  ; 0330F8
        move.l  80(a4), d0              ; 0330FC
        asr.l   #2, d0                  ; 033100
        move.l  d0, 80(a4)              ; 033102
        move.w  216(a4), 114(a4)        ; 033106
        move.w  #$FFFF, 120(a4)         ; 03310C
        jsr     $00004D50.l             ; 033112
