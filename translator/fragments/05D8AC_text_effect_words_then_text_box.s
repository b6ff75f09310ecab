; text effect: word 208 := 2 x word 206, attribute $0F00, then the text box
; code at $05D78A
        org     $05D8AC
        move.w  206(a4), d0             ; 05D8AC
        add.w   d0, d0                  ; 05D8B0
        move.w  d0, 208(a4)             ; 05D8B2
        move.w  #$0F00, 48(a4)          ; 05D8B6
        tst.b   $2841(a5)               ; 05D8BC
        bra.w   $05D78A                 ; 05D8C0
