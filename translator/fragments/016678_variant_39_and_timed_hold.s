; action 39 with the animation restarted, then the timed hold: the handler kept
; is $01669C, and the hold at $0169DE counts byte +292 down each frame
        org     $016678
        move.w  #39, 114(a4)            ; 016678
        move.w  #$FFFF, 120(a4)         ; 01667E
        jsr     $004D50.l               ; 016684 animation step
        move.l  #$0001669C, 54(a4)      ; 01668A
        move.l  #$000169D8, (a4)        ; 016692
        bra.w   $0169D8                 ; 016698
