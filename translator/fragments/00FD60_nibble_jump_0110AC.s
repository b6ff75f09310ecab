; jump through the table at $0110AC by the low nibble of D0
        org     $00FD60
        andi.b  #$0F, d0                ; 00FD60
        add.w   d0, d0                  ; 00FD64
        add.w   d0, d0                  ; 00FD66
        lea     $0110AC(pc), a0         ; 00FD68
        nop                             ; 00FD6C
        movea.l 0(a0,d0.w), a0          ; 00FD6E
        jmp     (a0)                    ; 00FD72
