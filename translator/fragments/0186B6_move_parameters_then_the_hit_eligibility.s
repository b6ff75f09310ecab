; move parameters, then the hit-eligibility test with class 1
        org     $0186B4
        filler  2                       ; 0186B4
        bsr.w   $017796                 ; 0186B6
        move.b  #1, $670D(a5)           ; 0186BA
        jsr     $3676.l                 ; 0186C0
        rts                             ; 0186C6
