; hold the opponent until signalled; then the per-action record from $23E0DA
        org     $04927A
        jsr     $0001AF72.l             ; 04927A
        tst.b   209(a4)                 ; 049280
        bpl.w   $0488B4                 ; 049284
        lea     $23E0DA.l, a0           ; 049288
        move.w  #$0014, d0              ; 04928E
        jsr     $0001A980.l             ; 049292
        move.w  #$FFFF, 210(a4)         ; 049298
        move.l  #$000492A4, (a4)        ; 04929E
        jsr     $0001AF72.l             ; 0492A4
