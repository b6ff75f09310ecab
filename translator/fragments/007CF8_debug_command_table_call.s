; The call through the debug command table at A0.
        org     $007CF8
        nop                             ; 007CF8
        movea.l 0(a0,d1.w), a0          ; 007CFA
        jsr     (a0)                    ; 007CFE
        rts                             ; 007D00
