; three-frame timer, then a spawned task or the state end call
        org     $0154EC
        move.w  #3, 296(a4)             ; 0154EC
        move.l  #$000154F8, (a4)        ; 0154F2
        subq.w  #1, 296(a4)             ; 0154F8
        bpl.w   $015520                 ; 0154FC
        bsr.w   $017330                 ; 015500
        lea     $0002482C.l, a0         ; 015504
        move.w  #$50FF, d0              ; 01550A
        nop                             ; 01550E
        jsr     $00002BB8.l             ; 015510
