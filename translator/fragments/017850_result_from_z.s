; the Z flag as the result: Z set gives D0 = 0, Z clear D0 = 1
        org     $017850
        beq.w   $0177B6                 ; 017850
        bra.w   $0177BA                 ; 017854
