; table of longs $0028xxxx read as code: every high word $0028 starts an
; OR of the next low byte into the byte at A0+40, every low word between is a
; short call or branch; only the words that the run from $288894 reaches up to
; its branch back at $2888BA are given here
        org     $28884E
        bsr.s   $28885C                 ; 28884E
        filler  2                       ; 288850
        bsr.s   $28886C                 ; 288852
        filler  16                      ; 288854
        .word   $0028, $613C, $0028     ; 288864 ori.b #$3C, 40(a0)
        bsr.s   $2888B4                 ; 28886A
        filler  8                       ; 28886C
        .word   $0028, $616A, $0028     ; 288874 ori.b #$6A, 40(a0)
        bsr.s   $288818                 ; 28887A
        filler  8                       ; 28887C
        .word   $0028, $61E6, $0028     ; 288884 ori.b #$E6, 40(a0)
        bsr.s   $28887E                 ; 28888A
        filler  8                       ; 28888C
        .word   $0028, $62B4, $0028     ; 288894 ori.b #$B4, 40(a0)
        bhi.s   $288852                 ; 28889A
        .word   $0028, $62B8, $0028     ; 28889C ori.b #$B8, 40(a0)
        bhi.s   $288864                 ; 2888A2
        .word   $0028, $635C, $0028     ; 2888A4 ori.b #$5C, 40(a0)
        bls.s   $28884E                 ; 2888AA
        .word   $0028, $63B0, $0028     ; 2888AC ori.b #$B0, 40(a0)
        bls.s   $288874                 ; 2888B2
        .word   $0028, $63C4, $0028     ; 2888B4 ori.b #$C4, 40(a0)
        bls.s   $288884                 ; 2888BA
