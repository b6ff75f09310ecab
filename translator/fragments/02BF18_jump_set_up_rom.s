; jump set-up from the ROM lists at $02C024 and $02C02E
        org     $02BF18
        move.l  #$0002C024, 194(a4)    ; 02BF18
        move.l  #$0002C02E, 198(a4)    ; 02BF20
        clr.l   32(a4)                 ; 02BF28
        movea.l 198(a4), a0            ; 02BF2C
        move.l  (a0), 80(a4)           ; 02BF30
        move.l  4(a0), 92(a4)          ; 02BF34
        move.l  8(a0), 88(a4)          ; 02BF3A
        btst    #0, 300(a4)            ; 02BF40
        beq.w   $02BF4E                ; 02BF46
        neg.l   80(a4)                 ; 02BF4A
        movea.l 194(a4), a0            ; 02BF4E
        move.w  (a0), 114(a4)          ; 02BF52
        jsr     $4D50.l                ; 02BF56
