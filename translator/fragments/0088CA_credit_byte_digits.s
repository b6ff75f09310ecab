; the credit byte as two hexadecimal digit tiles ($03F0-$03FF), the high
; digit at the cell in D2's high word and the low digit one column right
        org     $0088CA
        lsr.w   #4, d1                  ; 0088CA
        addi.w  #$03F0, d1              ; 0088CC
        move.w  d1, d2                  ; 0088D0
        move.l  d2, $3C0000.l           ; 0088D2
        addi.l  #$00200000, d2          ; 0088D8
        andi.w  #$000F, d0              ; 0088DE
        addi.w  #$03F0, d0              ; 0088E2
        move.w  d0, d2                  ; 0088E6
        move.l  d2, $3C0000.l           ; 0088E8
        rts                             ; 0088EE
