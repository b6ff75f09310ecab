; hit-eligibility test with class 1 after the move parameters were loaded
        org     $01969C
        move.b  #1, $670D(a5)           ; 01969C
        jsr     $3676.l                 ; 0196A2
        rts                             ; 0196A8
