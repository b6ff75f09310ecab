; the scene effect's second and third child tasks, its figure set-up and the
; waits before the fade
        org     $05F0AE
        move.l  a1, 136(a4)             ; 05F0AE
        move.w  #$C800, d0              ; 05F0B2
        lea     $05F252(pc), a0         ; 05F0B6
        jsr     $2BB8.w                 ; 05F0BA task allocator
        move.l  a1, 140(a4)             ; 05F0BE
        move.w  #$C800, d0              ; 05F0C2
        lea     $05F26E(pc), a0         ; 05F0C6
        jsr     $2BB8.w                 ; 05F0CA task allocator
        move.w  #31, 112(a4)            ; 05F0CE
        move.w  #$0154, 114(a4)         ; 05F0D4
        move.w  #$FFFF, 46(a4)          ; 05F0DA
        move.w  #160, 24(a4)            ; 05F0E0
        move.w  #160, 28(a4)            ; 05F0E6
        move.w  #20, 210(a4)            ; 05F0EC
        move.l  #$0005F0F8, (a4)        ; 05F0F2
        subq.w  #1, 210(a4)             ; 05F0F8 hidden
        bmi.s   $05F100                 ; 05F0FC
        rts                             ; 05F0FE
        move.w  #4, 210(a4)             ; 05F100
        move.l  #$0005F10C, (a4)        ; 05F106
        subq.w  #1, 210(a4)             ; 05F10C shown
        bpl.w   $05DDEE                 ; 05F110
        move.w  #8, 210(a4)             ; 05F114
        move.l  #$0005F120, (a4)        ; 05F11A
        subq.w  #1, 210(a4)             ; 05F120 hidden
        bmi.s   $05F128                 ; 05F124
        rts                             ; 05F126
        move.w  #16, 210(a4)            ; 05F128
        move.l  #$0005F134, (a4)        ; 05F12E
        subq.w  #1, 210(a4)             ; 05F134 shown
        bpl.w   $05DDEE                 ; 05F138
        move.w  #32, 210(a4)            ; 05F13C
        move.w  #0, 212(a4)             ; 05F142
        move.l  #$0005F14E, (a4)        ; 05F148
