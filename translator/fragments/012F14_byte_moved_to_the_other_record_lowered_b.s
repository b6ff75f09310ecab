; byte moved to the other record, lowered by the step of the counter thresholds
        org     $012F14
        move.b  242(a4), 293(a3)        ; 012F14
        lea     318(a4), a0             ; 012F1A
        bsr.w   $012F40                 ; 012F1E
        nop                             ; 012F22
        sub.b   d0, 293(a3)             ; 012F24
        rts                             ; 012F28
