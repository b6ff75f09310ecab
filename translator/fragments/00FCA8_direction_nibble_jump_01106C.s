; jump through the table at $01106C by the direction nibble of the command
; byte at (A6)
        org     $00FCA8
        move.b  (a6), d0                ; 00FCA8
        andi.b  #$0F, d0                ; 00FCAA
        add.w   d0, d0                  ; 00FCAE
        add.w   d0, d0                  ; 00FCB0
        lea     $01106C(pc), a0         ; 00FCB2
        nop                             ; 00FCB6
        movea.l 0(a0,d0.w), a0          ; 00FCB8
        jmp     (a0)                    ; 00FCBC
