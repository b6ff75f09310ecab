; the test of $01531C; Z set: the table jump at $014DD6, Z clear: the call of $0172F0
        org     $015036
        bsr.w   $01531C                 ; 015036
        nop                             ; 01503A
        beq.w   $014DD6                 ; 01503C
        bsr.w   $0172F0                 ; 015040
