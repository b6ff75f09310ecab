; two-stage ending: at the first hold the variant from +212, at the second the idle state
        org     $0468E2
        tst.b   124(a4)                 ; 0468E2
        bpl.w   $045F3E                 ; 0468E6
        move.b  #1, 164(a4)             ; 0468EA
        move.w  212(a4), 114(a4)        ; 0468F0
        jsr     $4D50.l                 ; 0468F6
        move.l  #$00046902, (a4)        ; 0468FC
        tst.b   124(a4)                 ; 046902
        bpl.w   $045F3E                 ; 046906
        jmp     $0001ADE2.l             ; 04690A
