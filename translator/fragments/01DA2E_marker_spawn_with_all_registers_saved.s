; every register saved, A0 pushed once more, then the marker spawn
        org     $01DA2E
        movem.l d0-d7/a0-a6, -(a7)      ; 01DA2E
        .word   $4868,$0000             ; 01DA32 pea 0(a0)
        bsr.w   $01DDB4                 ; 01DA36 marker spawn
