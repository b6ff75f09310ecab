; hold entry: the first offset times 4 with its sign, the second from the
; next byte, then the packed word split into its low 9 and high 7 bits
        org     $01B0F0
        add.w   d0, d0                  ; 01B0F0
        add.w   d0, d0                  ; 01B0F2
        btst    #6, d1                  ; 01B0F4
        bne.s   $01B0FC                 ; 01B0F8
        neg.w   d0                      ; 01B0FA
        moveq   #0, d1                  ; 01B0FC
        move.b  (a1)+, d2               ; 01B0FE
        move.b  d2, d1                  ; 01B100
        move.b  d1, d2                  ; 01B102
        andi.b  #$3F, d1                ; 01B104
        add.w   d1, d1                  ; 01B108
        add.w   d1, d1                  ; 01B10A
        btst    #6, d2                  ; 01B10C
        bne.s   $01B114                 ; 01B110
        neg.w   d1                      ; 01B112
        move.w  (a1), d2                ; 01B114
        move.w  d2, d3                  ; 01B116
        andi.w  #$01FF, d2              ; 01B118
        move.w  #9, d4                  ; 01B11C
        lsr.w   d4, d3                  ; 01B120
        rts                             ; 01B122
