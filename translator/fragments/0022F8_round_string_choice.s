; the round string: $06C988, or $06C9B2 unless play_mode is 5, printed on
; the fix layer
        org     $0022F8
        lea     $06C988.l, a0           ; 0022F8
        cmpi.b  #5, $2842(a5)           ; 0022FE
        beq.s   $00230C                 ; 002304
        lea     $06C9B2.l, a0           ; 002306
        jsr     $006570.l               ; 00230C
