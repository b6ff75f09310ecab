; jump through the table of longs at $010FEC, indexed by D0
        org     $00FF5A
        add.w   d0, d0                  ; 00FF5A
        add.w   d0, d0                  ; 00FF5C
        lea     $010FEC(pc), a0         ; 00FF5E
        nop                             ; 00FF62
        movea.l (a0,d0.w), a0           ; 00FF64
        jmp     (a0)                    ; 00FF68
