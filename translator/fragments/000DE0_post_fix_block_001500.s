; post the fix-layer command block $001500 to the system's fix list, then the
; close at $000DB4
        org     $000DE0
        addq.b  #1, $10FDC2.l           ; 000DE0 lock byte
        movea.l $10FDBE.l, a0           ; 000DE6 fix list end pointer
        move.l  #$00001500, (a0)+       ; 000DEC
        bra.s   $000DB4                 ; 000DF2
