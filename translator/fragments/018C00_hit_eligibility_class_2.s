; button test, then the hit-eligibility test with class 2
        org     $018C00
        bsr.w   $017796                 ; 018C00
        move.b  #2, $670D(a5)           ; 018C04
        jsr     $3676.l                 ; 018C0A
