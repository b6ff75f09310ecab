; Sweep object: full size at x 0, y 112, 12 pixels a frame to the right;
; beyond x 320 it signals its parent and ends.
        org     $00BF74
        move.w  #$FFFF, 46(a4)          ; 00BF74
        move.w  #0, 24(a4)              ; 00BF7A
        move.w  #$0070, 28(a4)          ; 00BF80
        move.w  #$001F, 112(a4)         ; 00BF86
        move.w  #$00D1, 114(a4)         ; 00BF8C
        move.l  #$0000BFA6, (a4)        ; 00BF92
        move.w  #$0800, 44(a4)          ; 00BF98
        move.l  #$000C0000, 80(a4)      ; 00BF9E
        move.l  80(a4), d0              ; 00BFA6
        add.l   d0, 24(a4)              ; 00BFAA
        cmpi.w  #320, 24(a4)            ; 00BFAE
        bls.w   $00BEEE                 ; 00BFB4
        movea.l 132(a4), a0             ; 00BFB8
        st      210(a0)                 ; 00BFBC signal
        jmp     $2C2C.w                 ; 00BFC0 task ends
