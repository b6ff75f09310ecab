; jump through the long table $01112C by the direction bits of (A6)
        org     $010082
        move.b  (a6), d0                ; 010082
        andi.b  #$0F, d0                ; 010084
        add.w   d0, d0                  ; 010088
        add.w   d0, d0                  ; 01008A
        lea     $01112C(pc), a0         ; 01008C
        nop                             ; 010090
        movea.l 0(a0,d0.w), a0          ; 010092
        jmp     (a0)                    ; 010096
