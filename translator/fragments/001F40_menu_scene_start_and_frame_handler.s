; Menu scene start: the countdown's frame byte, the frame record's handler
; $001F50 and its first pass: the two-way cursor (play mode 5) or the option
; selection, the confirm request, then the choice's routine once N is set
; or the time tick.
        org     $001F40
        .word   $05D4                   ; 001F40 displacement of the store into A5+$5D4 (BSET D2,(A4) from here)
        move.b  #1, $5D5(a5)            ; 001F42
        move.l  #$00001F50, $500(a5)    ; 001F48
        cmpi.b  #5, $2842(a5)           ; 001F50
        beq.s   $001F60                 ; 001F56
        bsr.w   $001FE2                 ; 001F58 option selection
        bra.w   $001F64                 ; 001F5C
        bsr.w   $0020B4                 ; 001F60 two-way cursor
        nop                             ; 001F64
        bsr.w   $0021D2                 ; 001F66 confirm request
        bmi.s   $001F7A                 ; 001F6A
        .word   $41E8, $0000            ; 001F6C lea 0(a0), a0 (8 cycles, no effect)
        bsr.w   $0021FE                 ; 001F70 time tick
