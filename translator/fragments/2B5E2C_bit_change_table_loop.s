; a table of rising words read as code: long reads below A0 alternating with bit changes
; (bit D4) at displacements off A0, A2, A4 and A6 indexed by D0, then a bit change of a
; program-ROM byte and the branch back; $2B5E3C decodes the index word at $2B5E3C as a bit
; change of its own
        org     $2B5E2C
        move.l  -(a0), d0              ; 2B5E2C
        .word   $0970,$0971            ; 2B5E2E bchg d4,$71(a0,d0.l)
        move.l  -(a0), d0              ; 2B5E32
        .word   $0972,$0973            ; 2B5E34 bchg d4,$73(a2,d0.l)
        move.l  -(a0), d0              ; 2B5E38
        .word   $0974,$0975            ; 2B5E3A bchg d4,$75(a4,d0.l)
        move.l  -(a0), d0              ; 2B5E3E
        .word   $0976,$0977            ; 2B5E40 bchg d4,$77(a6,d0.l)
        nop                            ; 2B5E44
        move.b  d1, d0                 ; 2B5E46
        addq.b  #2, d7                 ; 2B5E48
        bchg    d4, $4040.w            ; 2B5E4A
        bra.s   $2B5E32                ; 2B5E4E
        filler  4                      ; 2B5E50
        bra.s   $2B5E3C                ; 2B5E54
