; two button tests in turn, each loading the move parameters and running the hit-eligibility test
        org     $019B70
        .word   $0C02                   ; 019B70
        beq.w   $017A9C                 ; 019B72
        moveq   #6, d0                  ; 019B76
        bsr.w   $0177E0                 ; 019B78
        beq.s   $019B98                 ; 019B7C
        lea     $0001A4CA.l, a0         ; 019B7E
        nop                             ; 019B84
        bsr.w   $017796                 ; 019B86
        move.b  #1, $670D(a5)           ; 019B8A
        jsr     $3676.l                 ; 019B90
        rts                             ; 019B96
        moveq   #7, d0                  ; 019B98
        bsr.w   $0177E0                 ; 019B9A
        beq.w   $017A9C                 ; 019B9E
        lea     $01A4D0(pc), a0         ; 019BA2
        nop                             ; 019BA6
        bsr.w   $017796                 ; 019BA8
        move.b  #1, $670D(a5)           ; 019BAC
        jsr     $3676.l                 ; 019BB2
        rts                             ; 019BB8
