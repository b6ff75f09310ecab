; object parameters from the list $01A46A, hit test level 1, then the hit
; eligibility test, whose result is returned
        org     $0190C2
        lea     $01A46A.l, a0           ; 0190C2
        bsr.w   $017796                 ; 0190C8 object parameters
        move.b  #1, $670D(a5)           ; 0190CC hit test level
        jsr     $3676.l                 ; 0190D2 hit eligibility
        rts                             ; 0190D8
