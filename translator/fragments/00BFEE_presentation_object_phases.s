; presentation objects: the countdown phases of the first object (display
; only, animate to the held frame, count, signal the frame record, wait for the
; countdown byte, free), and the fade object (placed, animated to its held
; frame, then the faded palettes from the list at $00C13E)
        org     $00BFEE
        move.w  #30, 210(a4)            ; 00BFEE
        tst.b   $621B(a5)               ; 00BFF4
        beq.s   $00C000                 ; 00BFF8
        move.w  #20, 210(a4)            ; 00BFFA
        subq.w  #1, 210(a4)             ; 00C000
        bpl.w   $00BEEE                 ; 00C004
        st      $5D2(a5)                ; 00C008
        jmp     $2C2C.w                 ; 00C00C
; first object's set-up
        move.w  #$FFFF, 46(a4)          ; 00C010
        move.w  #168, 24(a4)            ; 00C016
        move.w  #112, 28(a4)            ; 00C01C
        move.w  #31, 112(a4)            ; 00C022
        move.w  #212, 114(a4)           ; 00C028
        move.w  #$0800, 44(a4)          ; 00C02E
        move.l  #$0000C050, (a4)        ; 00C034
        move.w  #12, 210(a4)            ; 00C03A
        bsr.w   $004D50                 ; 00C040
        tst.b   $621B(a5)               ; 00C044
        beq.s   $00C050                 ; 00C048
        move.w  #2, 210(a4)             ; 00C04A
        subq.w  #1, 210(a4)             ; 00C050
        bpl.w   $00BEFA                 ; 00C054
        move.l  #$0000C05E, (a4)        ; 00C058
        tst.b   124(a4)                 ; 00C05E
        bpl.w   $00BEEE                 ; 00C062
        move.w  #30, 210(a4)            ; 00C066
        move.l  #$0000C07E, (a4)        ; 00C06C
        tst.b   $621B(a5)               ; 00C072
        beq.s   $00C07E                 ; 00C076
        move.w  #25, 210(a4)            ; 00C078
        subq.w  #1, 210(a4)             ; 00C07E
        bpl.w   $00BEEE                 ; 00C082
        st      $5D2(a5)                ; 00C086
        move.l  #$0000C090, (a4)        ; 00C08A
        tst.b   $5D4(a5)                ; 00C090
        bpl.w   $00BEEE                 ; 00C094
        jmp     $2C2C.w                 ; 00C098
; fade object's set-up
        move.w  #217, 114(a4)           ; 00C09C
        move.w  #160, 24(a4)            ; 00C0A2
        move.w  #112, 28(a4)            ; 00C0A8
        bra.s   $00C0C2                 ; 00C0AE
        filler  18                      ; 00C0B0
        move.w  #31, 112(a4)            ; 00C0C2
        move.w  #$FFFF, 46(a4)          ; 00C0C8
        move.w  #$0800, 44(a4)          ; 00C0CE
        move.l  #$0000C0DA, (a4)        ; 00C0D4
        tst.b   124(a4)                 ; 00C0DA
        bpl.w   $00BEEE                 ; 00C0DE
        cmpi.w  #217, 114(a4)           ; 00C0E2
        beq.s   $00C0EE                 ; 00C0E8
        jmp     $2C2C.w                 ; 00C0EA
        move.w  #0, 210(a4)             ; 00C0EE
        move.l  #$0000C0FA, (a4)        ; 00C0F4
        move.w  210(a4), $5928(a5)      ; 00C0FA
        lea     $00C13E(pc), a0         ; 00C100
        bsr.w   $004478                 ; 00C104
