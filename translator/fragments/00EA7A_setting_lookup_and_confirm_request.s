; setting look-up of the cursor step; cursor on the last line and input
; bit 4: the confirm request $1D with D0, D1 and A0 kept on the stack
        org     $00EA7A
        add.b   2(a0), d0               ; 00EA7A
        move.b  0(a2,d0.w), d0          ; 00EA7E
        lsl.w   #4, d0                  ; 00EA82
        moveq   #0, d6                  ; 00EA84
        cmpi.w  #4, (a1)                ; 00EA86
        beq.s   $00EA8E                 ; 00EA8A
        rts                             ; 00EA8C
        andi.w  #$10, d7                ; 00EA8E
        bne.s   $00EA96                 ; 00EA92
        rts                             ; 00EA94
        movem.l d0-d1/a0, -(a7)         ; 00EA96
        move.w  #$1D, d0                ; 00EA9A
        jsr     $6AA8.w                 ; 00EA9E
