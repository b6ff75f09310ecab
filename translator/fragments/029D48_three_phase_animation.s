; three-phase action: with bit 5 of obj_button_pick clear the second halves of
; D0/D1 and the launch speeds; phase A with the attribute lookup each frame,
; phase B with sparks, phase C
        org     $029D48
        btst    #5, 420(a4)             ; 029D48
        bne.w   $029D66                 ; 029D4E
        swap    d0                      ; 029D52
        swap    d1                      ; 029D54
        move.l  #$000C0000, 80(a4)      ; 029D56
        move.l  #$00080000, 88(a4)      ; 029D5E
        move.w  d0, 210(a4)             ; 029D66
        move.w  d1, 194(a4)             ; 029D6A
        btst    #0, 49(a4)              ; 029D6E
        bne.w   $029D7C                 ; 029D74
        neg.l   80(a4)                  ; 029D78
        move.w  210(a4), 114(a4)        ; 029D7C
        move.w  #$FFFF, 120(a4)         ; 029D82
        jsr     $004D50.l               ; 029D88
        move.l  #$00029D94, (a4)        ; 029D8E
        jsr     $012CB0.l               ; 029D94
        tst.b   124(a4)                 ; 029D9A
        bpl.w   $02861E                 ; 029D9E frame tail
        move.w  212(a4), 114(a4)        ; 029DA2
        jsr     $004D50.l               ; 029DA8
        move.l  #$00029DB4, (a4)        ; 029DAE
        bsr.w   $029EEC                 ; 029DB4 sparks
        nop                             ; 029DB8
        jsr     $012CB0.l               ; 029DBA
        tst.b   124(a4)                 ; 029DC0
        bpl.w   $02861E                 ; 029DC4 frame tail
        move.w  $D6(a4), 114(a4)        ; 029DC8
        jsr     $004D50.l               ; 029DCE
