; airborne until landing, then the variant from word +196 and the idle state at the hold
        org     $04B98C
        move.l  80(a4), d0              ; 04B98C
        add.l   d0, 24(a4)              ; 04B990
        jsr     $00002F34.l             ; 04B994
        bne.w   $04AD0A                 ; 04B99A
        move.w  196(a4), 114(a4)        ; 04B99E
        jsr     $4D50.l                 ; 04B9A4
        move.l  #$0004B9B0, (a4)        ; 04B9AA
        tst.b   124(a4)                 ; 04B9B0
        bpl.w   $04AD0A                 ; 04B9B4
        jmp     $0001ADE2.l             ; 04B9B8
