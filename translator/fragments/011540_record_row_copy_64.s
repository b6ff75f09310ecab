; row of 64 bytes of the table $07122E for the action, copied to A2 + 376
        org     $011540
        lea     $0007122E.l, a0         ; 011540
        lea     376(a2), a1             ; 011546
        move.w  112(a4), d0             ; 01154A
        moveq   #64, d1                 ; 01154E
        bsr.w   $0115F2                 ; 011550
