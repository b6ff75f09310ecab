; scene member: placed at (160, 160) with action 31, the member count lowered,
; then moved by its speeds every frame; the task ends once the count is negative
        org     $05ED98
        move.w  #160, 24(a4)            ; 05ED98
        move.w  #160, 28(a4)            ; 05ED9E
        move.w  #31, 112(a4)            ; 05EDA4
        move.w  #$FFFF, 46(a4)          ; 05EDAA
        subq.w  #1, $5D2(a5)            ; 05EDB0 member count
        move.l  #$0005EDBA, (a4)        ; 05EDB4
        move.l  80(a4), d0              ; 05EDBA
        add.l   d0, 24(a4)              ; 05EDBE
        move.l  84(a4), d0              ; 05EDC2
        add.l   d0, 28(a4)              ; 05EDC6
        tst.w   $5D2(a5)                ; 05EDCA
        bpl.w   $05DDEE                 ; 05EDCE
        move.l  #$00002C2C, (a4)        ; 05EDD2 task end
        bra.w   $05DDEE                 ; 05EDD8
