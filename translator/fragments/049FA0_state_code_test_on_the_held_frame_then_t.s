; state code test on the held frame, then the script action +8
        org     $049FA0
        bpl.w   $049972                 ; 049FA0
        jsr     $000147D6.l             ; 049FA4
        beq.s   $049FB2                 ; 049FAA
        jmp     $000145F6.l             ; 049FAC
        movea.l 194(a4), a0             ; 049FB2
        move.w  8(a0), 114(a4)          ; 049FB6
        jsr     $4D50.l                 ; 049FBC
        jmp     $000145E4.l             ; 049FC2
