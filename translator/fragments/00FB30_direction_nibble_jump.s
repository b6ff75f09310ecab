; jump through the table $010FEC by the low nibble of the input byte at A6
        org     $00FB30
        moveq   #0, d0                  ; 00FB30
        move.b  (a6), d0                ; 00FB32
        andi.b  #$0F, d0                ; 00FB34
        add.w   d0, d0                  ; 00FB38
        add.w   d0, d0                  ; 00FB3A
        lea     $010FEC(pc), a0         ; 00FB3C
        nop                             ; 00FB40
        movea.l 0(a0,d0.w), a0          ; 00FB42
        jmp     (a0)                    ; 00FB46
