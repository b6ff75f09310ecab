; parameter list at A0 taken, then the hit-eligibility test in mode 1
        org     $019FFE
        jsr     $017796.l               ; 019FFE
        move.b  #1, $670D(a5)           ; 01A004
        jsr     $003676.l               ; 01A00A
        rts                             ; 01A010
