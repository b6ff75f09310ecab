; the side palettes after the first: $0A27 into palette $31, then $0A2A (first
; side chosen) or $0A2B into palette $32
        org     $0201EC
        move.w  #$0A27, d1              ; 0201EC
        move.w  #$0031, d2              ; 0201F0
        move.w  #0, d3                  ; 0201F4
        jsr     $4310.w                 ; 0201F8 palette append
        move.w  #$0A2A, d1              ; 0201FC
        tst.b   $270(a5)                ; 020200 side of the first record
        bmi.s   $02020A                 ; 020204
        move.w  #$0A2B, d1              ; 020206
        move.w  #$0032, d2              ; 02020A
        move.w  #0, d3                  ; 02020E
        jsr     $4310.w                 ; 020212 palette append
