; Countdown in the record's first work word; reloaded while the flag byte at
; A5+$621B is set.
        org     $00D3C0
        tst.b   $621B(a5)               ; 00D3C0
        beq.s   $00D3CC                 ; 00D3C4
        move.w  #6, 210(a4)             ; 00D3C6
        subq.w  #1, 210(a4)             ; 00D3CC
        bpl.s   $00D3E0                 ; 00D3D0
        move.b  #$FF, 212(a4)           ; 00D3D2 finished
        move.l  #$0000D3DE, (a4)        ; 00D3D8
        rts                             ; 00D3DE
        jmp     $6E4C.w                 ; 00D3E0
