; three-phase move: speed scale $DBBB, the speed's sign from the facing; the
; variants +210, +212 and +$D6 in turn, each started at the previous hold
        org     $02926A
        jsr     $00004D50.l             ; 02926A
        move.w  #$DBBB, 84(a4)          ; 029270
        btst    #0, 49(a4)              ; 029276
        bne.w   $029284                 ; 02927C
        neg.l   80(a4)                  ; 029280
        move.w  210(a4), 114(a4)        ; 029284
        jsr     $00004D50.l             ; 02928A
        move.l  #$00029296, (a4)        ; 029290
        tst.b   124(a4)                 ; 029296
        bpl.w   $02861E                 ; 02929A
        move.w  212(a4), 114(a4)        ; 02929E
        jsr     $00004D50.l             ; 0292A4
        move.l  #$000292B0, (a4)        ; 0292AA
        jsr     $0001A88C.l             ; 0292B0
        tst.b   124(a4)                 ; 0292B6
        bpl.w   $02861E                 ; 0292BA
        move.w  214(a4), 114(a4)        ; 0292BE
        jsr     $00004D50.l             ; 0292C4
        move.l  #$000292D0, (a4)        ; 0292CA
        tst.b   124(a4)                 ; 0292D0
        bpl.w   $02861E                 ; 0292D4
        jmp     $0001ADE2.l             ; 0292D8
