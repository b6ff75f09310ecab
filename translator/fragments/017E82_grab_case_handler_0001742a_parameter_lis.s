; grab case: handler $0001742A, parameter list $01A542, hit-eligibility test with class 2
        org     $017E80
        filler  2                       ; 017E80
        move.l  #$0001742A, 408(a4)     ; 017E82
        lea     $01A542(pc), a0         ; 017E8A
        nop                             ; 017E8E
        bsr.w   $017796                 ; 017E90
        move.b  #2, $670D(a5)           ; 017E94
        jsr     $3676.l                 ; 017E9A
