; slide to the right that stops at x 32: nine frames of countdown, then the
; move state $00C2D4 at 14.4 pixels a frame; past x 31 the x is held at 32,
; the signal byte +212 set and the state $00C30E counts 15 (12) frames; the
; scale request every frame through the shared call at $00C468
        org     $00C2B4
        move.w  #8, 210(a4)             ; 00C2B4
        move.l  #$000E6666, 80(a4)      ; 00C2BA
        subq.w  #1, 210(a4)             ; 00C2C2
        bmi.s   $00C2CA                 ; 00C2C6
        rts                             ; 00C2C8
        move.l  #$0000C2D4, (a4)        ; 00C2CA
        clr.b   212(a4)                 ; 00C2D0
        move.l  80(a4), d0              ; 00C2D4
        add.l   d0, 24(a4)              ; 00C2D8
        cmpi.w  #31, 24(a4)             ; 00C2DC
        ble.w   $00C468                 ; 00C2E2
        move.w  #32, 24(a4)             ; 00C2E6
        st      212(a4)                 ; 00C2EC
        move.w  #15, 210(a4)            ; 00C2F0
        move.l  #$0000C30E, (a4)        ; 00C2F6
        tst.b   $621B(a5)               ; 00C2FC
        beq.w   $00C468                 ; 00C300
        move.w  #12, 210(a4)            ; 00C304
        bra.w   $00C468                 ; 00C30A
