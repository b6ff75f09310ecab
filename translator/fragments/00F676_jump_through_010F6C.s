; jump through the table of routine longs at $010F6C by D0.w x 4
        org     $00F676
        add.w   d0, d0                  ; 00F676
        add.w   d0, d0                  ; 00F678
        lea     $010F6C(pc), a0         ; 00F67A
        nop                             ; 00F67E
        movea.l 0(a0,d0.w), a0          ; 00F680
        jmp     (a0)                    ; 00F684
