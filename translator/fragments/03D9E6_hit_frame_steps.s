; hit frame steps: the frame event (counter or request $0276 with the pending
; action and the gauge change), the variant from +212 at the holding frame,
; and idle at the next holding frame
        org     $03D9E6
        tst.b   125(a4)                 ; 03D9E6
        bpl.w   $03DA04                 ; 03D9EA
        andi.b  #$7F, 125(a4)           ; 03D9EE
        tst.b   $283C(a5)               ; 03D9F4
        bmi.w   $03DA04                 ; 03D9F8
        move.w  214(a4), d0             ; 03D9FC
        add.w   d0, 316(a4)             ; 03DA00
        tst.b   124(a4)                 ; 03DA04
        bpl.w   $03C916                 ; 03DA08
        btst    #0, 228(a4)             ; 03DA0C
        beq.w   $03DA66                 ; 03DA12
        move.w  212(a4), 114(a4)        ; 03DA16
        jsr     $4D50.l                 ; 03DA1C
        move.l  #$0003DA28, (a4)        ; 03DA22
        tst.b   125(a4)                 ; 03DA28 hit frame
        bpl.w   $03DA5E                 ; 03DA2C
        andi.b  #$7F, 125(a4)           ; 03DA30
        move.w  #$0276, d0              ; 03DA36
        jsr     $6AA8.w                 ; 03DA3A request
        move.b  #1, 442(a4)             ; 03DA3E pending action
        move.w  #$0276, 444(a4)         ; 03DA44
        tst.b   $283C(a5)               ; 03DA4A
        bmi.w   $03DA5E                 ; 03DA4E
        move.w  216(a4), d0             ; 03DA52
        add.w   d0, 314(a4)             ; 03DA56 gauge loss
        sub.w   d0, 312(a4)             ; 03DA5A gauge
        tst.b   124(a4)                 ; 03DA5E
        bpl.w   $03C916                 ; 03DA62
        jmp     $01ADE2.l               ; 03DA66 idle
