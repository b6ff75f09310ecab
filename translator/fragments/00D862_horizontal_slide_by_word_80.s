; horizontal slide: 16 pixels a frame for 27 frames (19 for 22 with the short
; timings), then a wait of 3 (2) frames in the state $00D89C
        org     $00D862
        tst.b   $621B(a5)               ; 00D862
        beq.s   $00D874                 ; 00D866
        move.w  #21, 210(a4)            ; 00D868
        move.w  #19, 80(a4)             ; 00D86E
        move.w  80(a4), d0              ; 00D874
        add.w   d0, 24(a4)              ; 00D878
        subq.w  #1, 210(a4)             ; 00D87C
        bpl.s   $00D8C8                 ; 00D880
        move.w  #3, 210(a4)             ; 00D882
        move.l  #$0000D89C, (a4)        ; 00D888
        tst.b   $621B(a5)               ; 00D88E
        beq.s   $00D89A                 ; 00D892
        move.w  #2, 210(a4)             ; 00D894
        bra.s   $00D8C8                 ; 00D89A
