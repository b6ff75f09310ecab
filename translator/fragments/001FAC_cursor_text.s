; cursor text at the cell address from the high word of D0
        org     $001FAC
        swap    d0                      ; 001FAC
        move.w  d0, d2                  ; 001FAE
        lea     $06C892.l, a0           ; 001FB0
        jsr     $0000657C.l             ; 001FB6 text writer
        rts                             ; 001FBC
