; phase start: the hold test's jump to idle; attribute index 45, state 121,
; variants 171 and 172, the action restarted
        org     $029550
        jmp     $01ADE2.l               ; 029550
        move.b  #45, 239(a4)            ; 029556
        jsr     $012CB0.l               ; 02955C
        move.w  #121, 246(a4)           ; 029562
        andi.b  #$7F, 226(a4)           ; 029568
        move.w  #171, 210(a4)           ; 02956E
        move.w  #172, 212(a4)           ; 029574
        clr.w   $D6(a4)                 ; 02957A
        clr.b   1(a6)                   ; 02957E
        move.w  210(a4), 114(a4)        ; 029582
        move.w  #$FFFF, 120(a4)         ; 029588
        jsr     $004D50.l               ; 02958E
        move.l  #$0002959E, (a4)        ; 029594
        bra.w   $02861E                 ; 02959A frame tail
