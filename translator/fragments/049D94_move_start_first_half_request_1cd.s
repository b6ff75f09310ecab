; first half of a move start: common call, bit 2 of byte +229, button pick from A3+123, variants, request $01CD
        org     $049D94
        jsr     $0001A756.l             ; 049D94
        ori.b   #4, 229(a4)             ; 049D9A
        move.b  123(a3), 420(a4)        ; 049DA0
        move.w  #$70, 246(a4)           ; 049DA6
        move.w  #$98, 210(a4)           ; 049DAC
        move.w  #$99, 212(a4)           ; 049DB2
        move.w  #$9C, 214(a4)           ; 049DB8
        move.w  #$1CD, d0               ; 049DBE
        jsr     $6AA8.w                 ; 049DC2
