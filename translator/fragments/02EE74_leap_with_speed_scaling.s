; leap: with bit 4 of obj_button_pick clear the second parameter set; take-off
; with the attribute lookup each frame, request $04BD; the flight with the
; attribute lookup, speed scaling, vertical step and state; landing, idle
        org     $02EE74
        btst    #4, 420(a4)             ; 02EE74
        bne.w   $02EEB4                 ; 02EE7A
        move.b  #7, 264(a4)             ; 02EE7E
        move.b  #31, 239(a4)            ; 02EE84
        move.w  #141, 210(a4)           ; 02EE8A
        move.w  #143, 212(a4)           ; 02EE90
        move.w  #144, $D6(a4)           ; 02EE96
        move.l  #$00060000, 80(a4)      ; 02EE9C
        move.l  #$00090000, 88(a4)      ; 02EEA4
        move.l  #$00007000, 92(a4)      ; 02EEAC
        btst    #0, 49(a4)              ; 02EEB4
        bne.w   $02EEC2                 ; 02EEBA
        neg.l   80(a4)                  ; 02EEBE
        move.w  210(a4), 114(a4)        ; 02EEC2
        move.w  #$FFFF, 120(a4)         ; 02EEC8
        jsr     $004D50.l               ; 02EECE
        move.l  #$0002EEDA, (a4)        ; 02EED4
        jsr     $012CB0.l               ; 02EEDA
        tst.b   124(a4)                 ; 02EEE0
        bpl.w   $02E964                 ; 02EEE4 frame tail
        move.w  #$04BD, d0              ; 02EEE8
        jsr     $6AA8.w                 ; 02EEEC
        move.w  212(a4), 114(a4)        ; 02EEF0
        jsr     $004D50.l               ; 02EEF6
        move.l  #$0002EF02, (a4)        ; 02EEFC
        jsr     $012CB0.l               ; 02EF02
        jsr     $01A88C.l               ; 02EF08 speed scaling
        jsr     $002F34.l               ; 02EF0E vertical step
        jsr     $01AC78.l               ; 02EF14
        bne.w   $02E964                 ; 02EF1A frame tail
        jsr     $010C04.l               ; 02EF1E
        move.w  $D6(a4), 114(a4)        ; 02EF24
        jsr     $004D50.l               ; 02EF2A
        move.l  #$0002EF36, (a4)        ; 02EF30
        tst.b   124(a4)                 ; 02EF36
        bpl.w   $02E964                 ; 02EF3A frame tail
        jmp     $01ADE2.l               ; 02EF3E back to idle
