; airborne state: request 254, kind 2; the first parameter set, or with bit 5 of
; obj_button_pick clear the second; attribute lookup, facing, take-off action
        org     $030640
        move.w  #254, 444(a4)           ; 030640
        move.b  #2, 440(a4)             ; 030646
        move.b  #6, 264(a4)             ; 03064C
        move.b  #37, 239(a4)            ; 030652
        move.w  #107, 246(a4)           ; 030658
        move.w  #152, 210(a4)           ; 03065E
        move.w  #154, 212(a4)           ; 030664
        move.l  #$00038000, 80(a4)      ; 03066A
        move.l  #$00058000, 88(a4)      ; 030672
        move.l  #$0000B800, 92(a4)      ; 03067A
        btst    #5, 420(a4)             ; 030682
        bne.w   $0306BC                 ; 030688
        move.b  #8, 264(a4)             ; 03068C
        move.b  #38, 239(a4)            ; 030692
        move.w  #153, 210(a4)           ; 030698
        move.w  #155, 212(a4)           ; 03069E
        move.l  #$00070000, 80(a4)      ; 0306A4
        move.l  #$00058000, 88(a4)      ; 0306AC
        move.l  #$0000B000, 92(a4)      ; 0306B4
        move.w  #156, $D6(a4)           ; 0306BC
        jsr     $012CB0.l               ; 0306C2 attribute lookup
        btst    #0, 49(a4)              ; 0306C8
        bne.w   $0306D6                 ; 0306CE
        neg.l   80(a4)                  ; 0306D2
        move.w  210(a4), 114(a4)        ; 0306D6
        move.w  #$FFFF, 120(a4)         ; 0306DC
        jsr     $004D50.l               ; 0306E2
