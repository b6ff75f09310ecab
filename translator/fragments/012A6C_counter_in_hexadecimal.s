; debug display: the low byte of the fighter counter as two hexadecimal digits
        org     $012A6C
        move.w  #$0F00, d0              ; 012A6C
        move.b  d4, d1                  ; 012A70
        move.l  #$00200000, d2          ; 012A72 one cell to the right
        jsr     $0062A2.l               ; 012A78 two hexadecimal digits
        rts                             ; 012A7E
