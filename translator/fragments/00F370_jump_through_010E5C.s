; jump through the table of routine longs at $010E5C by D0.w x 4
        org     $00F370
        add.w   d0, d0                  ; 00F370
        add.w   d0, d0                  ; 00F372
        lea     $010E5C(pc), a0         ; 00F374
        nop                             ; 00F378
        movea.l 0(a0,d0.w), a0          ; 00F37A
        jmp     (a0)                    ; 00F37E
