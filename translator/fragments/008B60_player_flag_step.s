; Player flag step for player D1: while the flag bit of A5+$6216 is set the
; player's byte at A0 is set once; otherwise, or when the byte is already
; set, in the blocked mode or while a frame is pending, the bit is cleared.
        org     $008B60
        btst    #0, $2784(a5)           ; 008B60
        bne.s   clear                   ; 008B66
        tst.b   $2783(a5)               ; 008B68 frame_flag
        bne.s   clear                   ; 008B6C
        btst    d1, $6216(a5)           ; 008B6E
        beq.s   clear                   ; 008B72
        tst.b   0(a0,d1.w)              ; 008B74
        bne.s   clear                   ; 008B78
        move.b  #1, 0(a0,d1.w)          ; 008B7A
        rts                             ; 008B80
clear:
        bclr    d1, $6216(a5)           ; 008B82
        rts                             ; 008B86
