; to the facing update; the facing test: clear, back to the motion step;
; set, the state test of the other fighter
        org     $00F2E8
        bra.w   $00FE7C                 ; 00F2E8
        btst    #0, 49(a4)              ; 00F2EC
        beq.s   $00F2A0                 ; 00F2F2
        bsr.w   $00F9C4                 ; 00F2F4
