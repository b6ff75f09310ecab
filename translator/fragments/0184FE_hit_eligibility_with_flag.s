; set the byte A5+$670D, then the hit-eligibility test against obj_other
        org     $0184FE
        move.b  #1, $670D(a5)           ; 0184FE
        jsr     $003676.l               ; 018504
        rts                             ; 01850A
