; move check on byte +129 of the record at A3, entered with the Z flag of the
; action flag test before it
        org     $019C9C
        beq.w   $019CB8                 ; 019C9C
        move.b  129(a3), d0             ; 019CA0
        andi.b  #$A0, d0                ; 019CA4
        beq.w   $019CB8                 ; 019CA8
        move.l  #$0004899A, 408(a4)     ; 019CAC
        bra.w   $017AA0                 ; 019CB4
        bra.w   $017A9C                 ; 019CB8
