; flying actor: after the countdown a launch from x -16 at the first
; auxiliary record's height + 155, rising for 32 frames (state $054196),
; then falling (state $0541AA); the vertical motion step every frame
        org     $054152
        subq.w  #1, 210(a4)             ; 054152
        bmi.s   $05415A                 ; 054156
        rts                             ; 054158
        move.w  $31CA(a5), 28(a4)       ; 05415A
        addi.w  #155, 28(a4)            ; 054160
        move.w  #$FFF0, 24(a4)          ; 054166
        move.w  #45, 32(a4)             ; 05416C
        move.l  #$00028000, 80(a4)      ; 054172
        move.l  #0, 88(a4)              ; 05417A
        move.l  #$FFFFFC00, 92(a4)      ; 054182
        move.w  #32, 210(a4)            ; 05418A
        move.l  #$00054196, (a4)        ; 054190
        subq.w  #1, 210(a4)             ; 054196
        bpl.s   $0541AA                 ; 05419A
        move.l  #$00000C00, 92(a4)      ; 05419C
        move.l  #$000541AA, (a4)        ; 0541A4
        jsr     $2F34.w                 ; 0541AA vertical motion step
