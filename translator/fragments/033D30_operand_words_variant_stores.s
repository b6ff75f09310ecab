; operand words of the variant stores read as code, then the launch speeds and the animation start
        org     $033D30
        .word   $0091,$00D6,$397C      ; 033D30 ori.l #$00D6397C,(a1)
        .word   $0092,$00D8,$397C      ; 033D36 ori.l #$00D8397C,(a2)
        .word   $0014,$00C2            ; 033D3C ori.b #$C2,(a4)
        move.l  #$0008C000, 80(a4)     ; 033D40
        move.l  #$00088000, 88(a4)     ; 033D48
        move.l  #$00006000, 92(a4)     ; 033D50
        btst    #0, 49(a4)             ; 033D58
        bne.w   $033D66                ; 033D5E
        neg.l   80(a4)                 ; 033D62
        move.w  210(a4), 114(a4)       ; 033D66
        move.w  #$FFFF, 120(a4)        ; 033D6C
        jsr     $4D50.l                ; 033D72
