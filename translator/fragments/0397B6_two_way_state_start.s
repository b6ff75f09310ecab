; two-way state start on bit 5 of +224 (tested and cleared). Set: state
; preparation, button pick and parameters, the other fighter's per-action
; record from $2327FA, action 154 restarted, handler $039816 and the attach
; call. Clear: the other fighter's facing inverted, reaction bit 7 cleared,
; handler $039898 and the frame tail
        org     $0397B6
        bclr    #5, 224(a4)             ; 0397B6
        beq.w   $039880                 ; 0397BC
        jsr     $01A756.l               ; 0397C0 state preparation
        move.b  123(a3), 420(a4)        ; 0397C6 button pick
        move.b  #8, 264(a4)             ; 0397CC
        move.b  #33, 239(a4)            ; 0397D2 attribute index
        clr.b   209(a4)                 ; 0397D8
        move.b  #$FF, 164(a4)           ; 0397DC
        jsr     $01ABE0.l               ; 0397E2
        lea     $002327FA.l, a0         ; 0397E8
        move.w  #$0010, d0              ; 0397EE
        jsr     $01A992.l               ; 0397F2 record of the other's action
        move.w  #$FFFF, 210(a4)         ; 0397F8
        move.w  #154, 114(a4)           ; 0397FE
        move.w  #$FFFF, 120(a4)         ; 039804 restart
        jsr     $004D50.l               ; 03980A animation step
        move.l  #$00039816, (a4)        ; 039810
        jsr     $01B008.l               ; 039816
