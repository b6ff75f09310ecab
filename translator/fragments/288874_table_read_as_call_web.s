; table of longs $0028xxxx read as code: every high word $0028 starts an
; OR of the next low byte into the byte at A0+40, every low word between is a
; short call or branch; the low words ascend with the address. Only the words
; that the run from $288894 reaches up to $2888DA are given here
        org     $288874
        .word   $0028, $616A, $0028     ; 288874 ori.b #$6A, 40(a0)
        bsr.s   $288818                 ; 28887A
        filler  8                       ; 28887C
        .word   $0028, $61E6, $0028     ; 288884 ori.b #$E6, 40(a0)
        bsr.s   $28887E                 ; 28888A
        filler  8                       ; 28888C
        .word   $0028, $621C, $0028     ; 288894 ori.b #$1C, 40(a0)
        bhi.s   $2888C2                 ; 28889A
        .word   $0028, $622A, $0028     ; 28889C ori.b #$2A, 40(a0)
        bhi.s   $2888D2                 ; 2888A2
        .word   $0028, $625C, $0028     ; 2888A4 ori.b #$5C, 40(a0)
        bhi.s   $288910                 ; 2888AA
        .word   $0028, $6290, $0028     ; 2888AC ori.b #$90, 40(a0)
        bhi.s   $288874                 ; 2888B2
        .word   $0028, $62C4, $0028     ; 2888B4 ori.b #$C4, 40(a0)
        bhi.s   $288884                 ; 2888BA
        .word   $0028, $62CC, $0028     ; 2888BC ori.b #$CC, 40(a0)
        bhi.s   $288894                 ; 2888C2
        .word   $0028, $62D4, $0028     ; 2888C4 ori.b #$D4, 40(a0)
        bhi.s   $2888A4                 ; 2888CA
        .word   $0028, $6340, $0028     ; 2888CC ori.b #$40, 40(a0)
        bls.s   $2888A4                 ; 2888D2
        .word   $0028, $63DC, $0028     ; 2888D4 ori.b #$DC, 40(a0)
