; text-effect set-up: steps 2 and 4 (words +204 and +208 from +202 and +206),
; the attribute word $0F00, or with the effect mode 4, 4, 8 and $FD00; then
; the text box at $05D78A
        org     $05D808
        move.b  #4, 200(a4)             ; 05D808
        move.w  #2, 202(a4)             ; 05D80E
        move.w  #4, 206(a4)             ; 05D814
        move.w  202(a4), d0             ; 05D81A
        lsl.w   #6, d0                  ; 05D81E
        move.w  d0, 204(a4)             ; 05D820
        move.w  206(a4), d0             ; 05D824
        add.w   d0, d0                  ; 05D828
        move.w  d0, 208(a4)             ; 05D82A
        move.w  #$0F00, 48(a4)          ; 05D82E
        tst.b   $2841(a5)               ; 05D834 text effect mode
        beq.w   $05D78A                 ; 05D838
        move.w  #$FD00, 48(a4)          ; 05D83C
        move.b  #4, 200(a4)             ; 05D842
        move.w  #4, 202(a4)             ; 05D848
        move.w  #8, 206(a4)             ; 05D84E
        move.w  202(a4), 204(a4)        ; 05D854
        move.w  206(a4), 208(a4)        ; 05D85A
        bra.w   $05D78A                 ; 05D860
