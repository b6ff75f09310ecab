; tail of the scene's auxiliary objects: bit 0 of byte +144 set when the
; words +$D6 and +212 differ (+$D6 keeps the differing bits), then drawn
        org     $06239A
        bclr    #0, 144(a4)             ; 06239A
        move.w  212(a4), d0             ; 0623A0
        eor.w   d0, $D6(a4)             ; 0623A4
        beq.s   $0623B0                 ; 0623A8
        bset    #0, 144(a4)             ; 0623AA
        jmp     $6E4C.w                 ; 0623B0 sprite writer
