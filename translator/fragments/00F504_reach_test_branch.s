; the reach test, then the facing update at $00FC40 (in reach) or the mark
; at $00F4A8
        org     $00F504
        bsr.w   $00F97E                 ; 00F504 reach test
        nop                             ; 00F508
        beq.w   $00FC40                 ; 00F50A
        bra.s   $00F4A8                 ; 00F50E
