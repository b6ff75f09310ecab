; Object at (160, 112) with a second task (handler $00BF74); it waits for
; bit 7 of byte +210, then counts 20 frames and changes its action.
        org     $00BEFE
        move.w  #$FFFF, 46(a4)          ; 00BEFE
        move.w  #160, 24(a4)            ; 00BF04
        move.w  #112, 28(a4)            ; 00BF0A
        move.w  #31, 112(a4)            ; 00BF10
        move.w  #207, 114(a4)           ; 00BF16
        move.l  #$0000BF38, (a4)        ; 00BF1C
        move.w  #$0800, 44(a4)          ; 00BF22
        move.w  #$3000, d0              ; 00BF28 priority
        lea     $00BF74(pc), a0         ; 00BF2C its handler
        jsr     $2BB8.w                 ; 00BF30 new task
        move.l  a4, 132(a1)             ; 00BF34
        tst.b   210(a4)                 ; 00BF38 waiting for the signal
        bpl.s   $00BEEE                 ; 00BF3C
        move.w  #20, 210(a4)            ; 00BF3E
        move.l  #$0000BF4A, (a4)        ; 00BF44
        subq.w  #1, 210(a4)             ; 00BF4A
        bpl.s   $00BEEE                 ; 00BF4E
        move.w  #210, 114(a4)           ; 00BF50
        move.l  #$0000BF60, (a4)        ; 00BF56
        bra.w   $00BEEE                 ; 00BF5C
