; next scene: frame record handler, then a jump through the four-entry table
; chosen by the low bits of the side play byte
        org     $01D7A4
        move.l  #$0001EFDA, $500(a5)    ; 01D7A4
        move.b  $27EE(a5), d0           ; 01D7AC
        andi.w  #3, d0                  ; 01D7B0
        add.w   d0, d0                  ; 01D7B4
        add.w   d0, d0                  ; 01D7B6
        movea.l $01D7C0(pc,d0.w), a0    ; 01D7B8
        jmp     (a0)                    ; 01D7BC
        rts                             ; 01D7BE
