; centre start of the second scene copy: placed at (160, 160), action 31, the
; scene count lowered, then moved by its speeds every frame ($05D2F2); the
; task ends once the count is negative
        org     $05D2D0
        move.w  #160, 24(a4)            ; 05D2D0
        move.w  #160, 28(a4)            ; 05D2D6
        move.w  #31, 112(a4)            ; 05D2DC
        move.w  #$FFFF, 46(a4)          ; 05D2E2
        subq.w  #1, $5D2(a5)            ; 05D2E8
        move.l  #$0005D2F2, (a4)        ; 05D2EC
        move.l  80(a4), d0              ; 05D2F2
        add.l   d0, 24(a4)              ; 05D2F6
        move.l  84(a4), d0              ; 05D2FA
        add.l   d0, 28(a4)              ; 05D2FE
        tst.w   $5D2(a5)                ; 05D302
        bpl.w   $05BB8E                 ; 05D306
        move.l  #$00002C2C, (a4)        ; 05D30A task end
        bra.w   $05BB8E                 ; 05D310
