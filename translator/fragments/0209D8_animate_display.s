; Entered inside an operand: ORI.B, then the shared animate-and-display tail.
        org     $0209D8
        .word   $0002, $0094            ; 0209D8 ori.b #$94,d2
        bra.w   $021500                 ; 0209DC
