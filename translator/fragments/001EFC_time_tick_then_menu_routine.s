; The time tick, then the routine of the menu choice once the time has run
; out (N from the tick); otherwise back to the frame runner.
        org     $001EFC
        bsr.w   $0021FE                 ; 001EFC time tick
        bmi.s   $001F06                 ; 001F00
        bmi.s   $001F06                 ; 001F02 (never taken here: 8 cycles)
        rts                             ; 001F04
        nop                             ; 001F06
        bsr.w   $0022D4                 ; 001F08 routine of the menu choice
