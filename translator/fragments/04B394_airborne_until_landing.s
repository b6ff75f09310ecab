; airborne until landing, then the setting tables, the variant from +$D6 and the idle state at the hold
        org     $04B394
        move.l  80(a4), d0              ; 04B394
        add.l   d0, 24(a4)              ; 04B398
        jsr     $00002F34.l             ; 04B39C
        bne.w   $04AD0A                 ; 04B3A2
        jsr     $00010C04.l             ; 04B3A6
        move.w  214(a4), 114(a4)        ; 04B3AC
        jsr     $4D50.l                 ; 04B3B2
        move.l  #$0004B3BE, (a4)        ; 04B3B8
        tst.b   124(a4)                 ; 04B3BE
        bpl.w   $04AD0A                 ; 04B3C2
        jmp     $0001ADE2.l             ; 04B3C6
