; facing clear: speed reversed; byte +210 from the attribute record, word
; +212 := 10, handler $010260 with $010118 kept, and a jump to it; the kept
; handler goes back to the idle start
        org     $0100E6
        btst    #0, 49(a4)              ; 0100E6
        bne.w   $0100F4                 ; 0100EC
        neg.l   80(a4)                  ; 0100F0
        move.b  111(a3), 210(a4)        ; 0100F4
        andi.b  #$C, 210(a4)            ; 0100FA
        move.w  #10, 212(a4)            ; 010100
        move.l  #$00010260, (a4)        ; 010106
        move.l  #$00010118, 54(a4)      ; 01010C
        movea.l (a4), a0                ; 010114
        jmp     (a0)                    ; 010116
        bra.w   $00EBC6                 ; 010118
