; damage step, second half: the other record marked, the debug switches that
; refuse the damage, then the vitality word lowered by D0 and its lag word
; raised, and the vitality grade with D0 = 0, or -1 once the vitality is negative
        org     $012BC0
        movea.l 182(a4), a0             ; 012BC0 the other record
        ori.b   #8, 228(a0)             ; 012BC4
        btst    #5, $100000.l           ; 012BCA debug: no damage
        bne.w   $012BF8                 ; 012BD2
        tst.b   368(a4)                 ; 012BD6
        bmi.s   $012BE8                 ; 012BDA
        btst    #2, $100001.l           ; 012BDC
        bne.w   $012BF8                 ; 012BE4
        add.w   d0, 314(a4)             ; 012BE8 lag word
        sub.w   d0, 312(a4)             ; 012BEC vitality
        bmi.s   $012BFC                 ; 012BF0
        bsr.w   $012EFE                 ; 012BF2 vitality grade
        nop                             ; 012BF6
        moveq   #0, d0                  ; 012BF8
        rts                             ; 012BFA
        bsr.w   $012EFE                 ; 012BFC
        moveq   #-1, d0                 ; 012C00 vitality below zero
        nop                             ; 012C02
        rts                             ; 012C04
