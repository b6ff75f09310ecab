; jump through the table at $010FAC by the direction nibble of the command
; byte at (A6)
        org     $00FA3E
        move.b  (a6), d0                ; 00FA3E
        andi.b  #$0F, d0                ; 00FA40
        add.w   d0, d0                  ; 00FA44
        add.w   d0, d0                  ; 00FA46
        lea     $010FAC(pc), a0         ; 00FA48
        nop                             ; 00FA4C
        movea.l 0(a0,d0.w), a0          ; 00FA4E
        jmp     (a0)                    ; 00FA52
